#include "ziriza/ui/ManageDlg.h"

#include "core/base/AppSettings.h"
#include "core/testing/WindowFrame.h"
#include "core/ui/TitleWidth.h"
#include "dbaccess/testing/FixtureDatabase.h"
#include "dbaccess/testing/UnreadableDatabases.h"
#include "ziriza/ui/ManageAboutDlg.h"
#include "ziriza/ui/TableEditDlg.h"
#include "ziriza/ui/TableListDlg.h"
#include "ziriza/ui/tests/ZirizaUiTest.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

TEST(ZirizaStart, WithoutTheProductDatabaseTheProgramEndsWithAnErrorCode)
{
    TempProgramFolder folder;
    InteractionRecorder user;
    EXPECT_EQ(RunManageDlg(), 1);
    ASSERT_EQ(user.messageTexts(), QStringList({"Database error"}));
    EXPECT_EQ(user.messages[0].caption, "Ziriza");
    EXPECT_EQ(user.messages[0].icon, MessageIcon::Warning);
}

// Another program writing Product.mdb past the wait: the user learns which file is in use,
// never that the database is damaged; a damaged one is told as such.
TEST(ZirizaStart, ADatabaseHeldOrDamagedIsToldWhyAndTheProgramEnds)
{
    TempProgramFolder folder;
    std::optional<LockingProgram> vantro;
    for (const UnreadableDatabase& c : UnreadableDatabases("Product.mdb", vantro)) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MakeFixtureDatabase(folder.file("Product.mdb"), "CREATE TABLE t (x);"));
        InteractionRecorder user;
        c.spoil();
        EXPECT_EQ(RunManageDlg(), 1);
        ASSERT_EQ(user.messageTexts(), QStringList{c.message});
        EXPECT_EQ(user.messages[0].caption, "Ziriza");
        vantro.reset();
    }
}

TEST(ZirizaStart, WithoutThePasswordSettingTheProgramSaysSoAndEnds)
{
    TempProgramFolder folder;
    ASSERT_TRUE(MakeFixtureDatabase(folder.file("Product.mdb"), "CREATE TABLE t (x);"));
    QFile settings(folder.file("settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Database]\nModifyCode=pelnoruk\n");
    settings.close();
    InteractionRecorder user;
    EXPECT_EQ(RunManageDlg(), 1);
    EXPECT_EQ(user.messageTexts(),
              QStringList({QStringLiteral("The setting Database/Password is missing from %1.")
                               .arg(QDir::toNativeSeparators(folder.file("settings.ini"))),
                           "Database error"}));
}

// The password is the one Vantro opens the database with: the setting, never a built-in one.
TEST(ZirizaStart, OpensTheDatabaseWithThePasswordOfTheSettings)
{
    TempProgramFolder folder;
    InteractionRecorder user;
    ASSERT_TRUE(MakeFixtureDatabase(folder.file("Product.mdb"), "CREATE TABLE t (x);", "s3cret"));
    CManageDlg dlg;
    EXPECT_FALSE(dlg.OnInitDialog()) << "the default password does not open it";
    SetAppSetting("Database/Password", "s3cret");
    user.messages.clear();
    EXPECT_TRUE(dlg.OnInitDialog());
    EXPECT_TRUE(dlg.Connection().IsOpen());
    EXPECT_TRUE(user.messages.isEmpty());
}

class ManageWindow : public DeliveredDatabase
{
protected:
    void SetUp() override
    {
        DeliveredDatabase::SetUp();
        ASSERT_TRUE(dlg.OnInitDialog());
    }

    CManageDlg dlg;
};

TEST_F(ManageWindow, EachButtonRunsItsEditorOnTheDatabase)
{
    struct
    {
        int button;
        const char* editor;
        const char* title;
    } cases[] = {
        {1001, "CTranslateDlg", "语言设置(表_TRANSLATE，也可用Access软件编辑)"},
        {1005, "CLanguageSelectDlg", "选择显示的语言(表_TRANSLATE_LANGUAGE，也可用Access软件编辑)"},
        {1007, "CIndexDlg", "总表 (表_INDEX，也可用Access软件编辑)"},
        {1009, "CTableListDlg", "实际制冷量"},
        {1002, "CPermittedDlg", "计算配管高度限制(表_PERMITTED，也可用Access软件编辑)"},
        {1003, "CAdditionalChargeDlg", "冷媒追加量(表_AdditionalCharge，也可用Access软件编辑)"},
        {1006, "CPipeDimensionDlg", "配管计算规则(表_PipeDimension，也可用Access软件编辑)"},
        {1004, "CLoadIndexDlg", "负荷指标(表_LoadIndex，也可用Access软件编辑)"},
        {1010, "CTableEditDlg", "并联机器参数修改(表_ControlSystem，也可用Access软件编辑)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        OnModal<QDialog> editor([&](QDialog& shown) {
            EXPECT_EQ(shown.objectName(), c.editor);
            EXPECT_EQ(shown.windowTitle(), c.title);
            EXPECT_GE(shown.width(), TitleBarWidth(shown.windowTitle()));
            // Every grid editor shows its table: a caption row and at least one record.
            if (auto* grid = shown.findChild<CGridCtrl*>()) {
                EXPECT_GT(grid->GetRowCount(), 1);
            }
            shown.reject();
        });
        dlg.Button(c.button)->click();
    }
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(ManageWindow, TheControllerCatalogueIsAPlainTable)
{
    OnModal<CTableEditDlg> editor([](CTableEditDlg& shown) {
        EXPECT_EQ(shown.GetMode(), CTableEditDlg::Plain);
        EXPECT_FALSE(shown.Button(1005)->isEnabled());
        EXPECT_FALSE(shown.Button(1006)->isEnabled());
        EXPECT_EQ(shown.Grid()->GetItemText(0, 0), "Model");
        shown.reject();
    });
    dlg.Button(1010)->click();
}

TEST_F(ManageWindow, HelpOpensTheDeliveredDocumentWithTheDesktop)
{
    ASSERT_TRUE(folder.copyFromBuild("help.html"));
    dlg.Button(1008)->click();
    ASSERT_EQ(user.opened.size(), 1);
    EXPECT_EQ(user.opened[0], folder.file("help.html"));
    QFile help(user.opened[0]);
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(help.readAll()).contains("Ziriza"));
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(ManageWindow, HelpThatNoProgramOpensSaysWhereItLies)
{
    ASSERT_TRUE(folder.copyFromBuild("help.html"));
    user.openResult = false;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::mouseClick(dlg.Button(1008), Qt::LeftButton);
    ASSERT_EQ(user.opened.size(), 1);
    ASSERT_EQ(user.messageTexts(),
              QStringList({QStringLiteral("文件打开失败：") +
                           QDir::toNativeSeparators(folder.file("help.html"))}));
    EXPECT_EQ(user.messages[0].caption, "Ziriza");
}

TEST_F(ManageWindow, ARightClickOffersTheAboutBoxAfterASeparator)
{
    OnModal<QMenu> menu([](QMenu& shown) {
        const QList<QAction*> actions = shown.actions();
        ASSERT_EQ(actions.size(), 2);
        EXPECT_TRUE(actions[0]->isSeparator());
        EXPECT_EQ(actions[1]->text(), "关于 Ziriza(&A)...");
        actions[1]->trigger();
        shown.close();
    });
    OnModal<CManageAboutDlg> about([](CManageAboutDlg& shown) {
        EXPECT_GE(shown.width(), TitleBarWidth(shown.windowTitle()));
        shown.accept();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), dlg.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&dlg, &event);
}

// Every editor of the main window opens wholly on the screen's work area, its title bar too,
// however large its table: above the screen's top only Escape would close it.
TEST_F(ManageWindow, EveryEditorOpensWhollyOnTheScreen)
{
    dlg.show();
    WaitForFrame(dlg);
    for (int button : {1001, 1005, 1007, 1009, 1002, 1003, 1006, 1004, 1010}) {
        SCOPED_TRACE(button);
        OnModal<QDialog> editor([&](QDialog& shown) {
            const QRect frame = WaitForFrame(shown);
            const QRect work = shown.screen()->availableGeometry();
            EXPECT_GE(frame.top(), work.top());
            EXPECT_TRUE(work.contains(frame)) << RectText(frame) << " outside " << RectText(work);
            EXPECT_TRUE(work.contains(shown.geometry()));
            shown.reject();
        });
        QPushButton* open = dlg.Button(button);
        QTest::mouseClick(dlg.windowHandle(), Qt::LeftButton, {},
                          open->mapTo(&dlg, open->rect().center()));
    }
}

TEST_F(ManageWindow, ExitClosesTheWindow)
{
    dlg.show();
    dlg.Button(1)->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

} // namespace
