#include "core/ui/LanguageSelectionDlg.h"

#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/TitleWidth.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"
#include "platform/widgets/ReportCtrl.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class LanguageSelectionDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = m_folder.file(QStringLiteral("Product.mdb"));
        ASSERT_TRUE(MakeFixtureDatabase(path, QStringLiteral(R"sql(
CREATE TABLE "_TRANSLATE" ("ID" INTEGER PRIMARY KEY, "English" TEXT, "Chinese" TEXT);
INSERT INTO "_TRANSLATE" VALUES (1, 'Select Language', '选择语言'), (2, 'OK', '确定'),
 (3, 'Cancel', '取消'), (4, 'English', '英语');
CREATE TABLE "_TRANSLATE_LANGUAGE" ("ID" INTEGER PRIMARY KEY, "LANGUAGE" TEXT, "ISSELECT" TEXT);
INSERT INTO "_TRANSLATE_LANGUAGE" VALUES (1, 'English', 'yes'), (2, 'Chinese', 'YES'),
 (3, 'French', 'no');
)sql")));
        ASSERT_EQ(m_db.AdoConnect(BuildConnectionText(path, DatabasePassword()), -1), 1);
        SetProductDb(&m_db);
    }
    void TearDown() override
    {
        m_language.reset();
        SetProductDb(nullptr);
    }

    void startWith(const QString& language)
    {
        m_language = std::make_unique<CLanguage>(language);
        g_pLanguage = m_language.get();
        m_language->LoadTranslations();
    }

    TempProgramFolder m_folder;
    CAdoConnection m_db;
    std::unique_ptr<CLanguage> m_language;
};

TEST_F(LanguageSelectionDlgTest, OffersTheSelectableLanguagesWithTheCurrentOneChosen)
{
    startWith(QStringLiteral("Chinese"));
    CLanguageSelectionDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "选择语言");
    auto* list = dialog.findChild<CReportCtrl*>(QStringLiteral("m_List"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(0, 0), "English");
    EXPECT_EQ(list->GetFirstSelectedItem(), 1);

    list->SetItemSelected(1, false);
    list->SetItemSelected(0, true);
    dialog.findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_szLanguage, "English");
}

// The start screen finds a language by its English name, so the list keeps it.
// The dialog is as wide as its title needs in the window manager's bar, its list in the middle.
TEST_F(LanguageSelectionDlgTest, TheTitleShowsWholeAndTheListStaysInTheMiddle)
{
    for (const QString language : {QStringLiteral("English"), QStringLiteral("Chinese")}) {
        SCOPED_TRACE(language.toStdString());
        startWith(language);
        CLanguageSelectionDlg dialog;
        EXPECT_GE(dialog.width(), TitleBarWidth(dialog.windowTitle()));
        const QRect list = dialog.findChild<CReportCtrl*>(QStringLiteral("m_List"))->geometry();
        EXPECT_NEAR(list.left(), dialog.width() - 1 - list.right(), 2);
    }
}

TEST_F(LanguageSelectionDlgTest, ButtonsReadInTheLanguageAndLanguagesInEnglish)
{
    startWith(QStringLiteral("Chinese"));
    CLanguageSelectionDlg dialog;
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("IDOK"))->text(), "确定");
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("IDCANCEL"))->text(), "取消");
    EXPECT_EQ(dialog.findChild<CReportCtrl*>(QStringLiteral("m_List"))->GetItemText(0, 0),
              "English");
}

TEST_F(LanguageSelectionDlgTest, OkWithoutASelectionKeepsTheCurrentLanguage)
{
    startWith(QStringLiteral("French")); // not offered: nothing preselected
    CLanguageSelectionDlg dialog;
    auto* list = dialog.findChild<CReportCtrl*>(QStringLiteral("m_List"));
    EXPECT_EQ(list->GetFirstSelectedItem(), -1);
    dialog.OnOK();
    EXPECT_EQ(dialog.m_szLanguage, "French");
}

TEST_F(LanguageSelectionDlgTest, DoubleClickChoosesTheRow)
{
    startWith(QStringLiteral("English"));
    CLanguageSelectionDlg dialog;
    auto* list = dialog.findChild<CReportCtrl*>(QStringLiteral("m_List"));
    list->SetItemSelected(0, false);
    list->SetItemSelected(1, true);
    emit list->rowDoubleClicked(1, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_szLanguage, "Chinese");
}

TEST_F(LanguageSelectionDlgTest, WithoutTheLanguageTableTheListIsEmpty)
{
    startWith(QStringLiteral("Chinese"));
    ASSERT_EQ(m_db.Execute(QStringLiteral(R"(DROP TABLE "_TRANSLATE_LANGUAGE")")), 1);
    CLanguageSelectionDlg dialog;
    EXPECT_EQ(dialog.findChild<CReportCtrl*>(QStringLiteral("m_List"))->GetItemCount(), 0);
    dialog.findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    EXPECT_EQ(dialog.m_szLanguage, "Chinese");
}

TEST_F(LanguageSelectionDlgTest, CancelChangesNothing)
{
    startWith(QStringLiteral("English"));
    CLanguageSelectionDlg dialog;
    dialog.findChild<QPushButton*>(QStringLiteral("IDCANCEL"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.m_szLanguage.isEmpty());
}

} // namespace
