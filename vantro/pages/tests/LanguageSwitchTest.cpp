#include "core/base/AppSettings.h"
#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/image/ResourceLibrary.h"
#include "core/services/Language.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/LanguageSelectionDlg.h"
#include "core/ui/MyWebBrowser.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/LockingProgram.h"
#include "platform/widgets/ReportCtrl.h"
#include "reports/HtmlTemplate.h"
#include "vantro/pages/PageFactory.h"
#include "vantro/ui/HelpDialog.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/ProjectSetDlg.h"
#include "vantro/ui/VantroDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A click where the widget lies on screen, delivered to whatever widget is under the pointer
// there, as a window system delivers it.
void ClickOn(QWidget* target, QPoint local = QPoint(-1, -1))
{
    ASSERT_TRUE(target && target->isVisible());
    if (local.x() < 0)
        local = target->rect().center();
    const QPoint global = target->mapToGlobal(local);
    QWidget* under = QApplication::widgetAt(global);
    ASSERT_TRUE(under) << "nothing under the pointer at " << global.x() << "," << global.y();
    QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFromGlobal(global));
}

// Runs `answer` on the next modal dialog once it shows, while the caller's click waits in it.
void WhenDialogShows(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start(10);
}

// Chooses `language` in the language dialog by clicks on its row and on OK.
void ChooseLanguage(QWidget* dialog, const QString& language)
{
    auto* chooser = qobject_cast<CLanguageSelectionDlg*>(dialog);
    ASSERT_TRUE(chooser);
    const QList<QTableWidgetItem*> rows = chooser->m_List->findItems(language, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << language.toStdString();
    chooser->m_List->scrollToItem(rows[0]);
    const QRect row = chooser->m_List->visualItemRect(rows[0]);
    ClickOn(chooser->m_List->viewport(), row.center());
    ClickOn(chooser->findChild<QPushButton*>(QStringLiteral("IDOK")));
}

// The texts a person reads on the visible part of a window.
QStringList VisibleTexts(QWidget* window)
{
    QStringList texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
    }
    texts.removeAll(QString());
    return texts;
}

QImage IconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(24, 24)).toImage();
}

class LanguageSwitch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* file : {"Product.mdb", "Price.mdb", "Resource.rcc", "main.bmp"})
            ASSERT_TRUE(folder.copyFromBuild(QString::fromLatin1(file))) << file;
        const QDir built(BuiltProgramDir());
        for (const QString& sub : built.entryList({"help", "help_*", "style"}, QDir::Dirs)) {
            QDir().mkpath(folder.file(sub));
            for (const QString& file : QDir(built.filePath(sub)).entryList(QDir::Files))
                ASSERT_TRUE(folder.copyFromBuild(sub + QLatin1Char('/') + file));
        }
        startWindow();
    }

    void startWindow()
    {
        dlg.reset();
        dlg = std::make_unique<CVantroDlg>(pages);
        ASSERT_TRUE(dlg->OnInitDialog());
        // the whole screen: every click lands on it
        dlg->setGeometry(QApplication::primaryScreen()->geometry());
        dlg->show();
        QApplication::processEvents();
    }

    QToolButton* startButton(const char* name) const
    {
        return dlg->OpenPage()->findChild<QToolButton*>(QString::fromLatin1(name));
    }

    void switchTo(const QString& language)
    {
        WhenDialogShows([language](QWidget* dialog) { ChooseLanguage(dialog, language); });
        ClickOn(startButton("LANGUAGE"));
        QApplication::processEvents();
    }

    // Texts still in English: a text that is a key the current language translates otherwise.
    static QStringList Untranslated(const QStringList& texts)
    {
        QStringList out;
        for (const QString& text : texts)
            if (Translate(text) != text)
                out << text;
        return out;
    }

    TempProgramFolder folder;
    InteractionRecorder recorder;
    CVantroPageFactory pages;
    std::unique_ptr<CVantroDlg> dlg;
};

// Chosen with the LANGUAGE button, a language reaches every text of the start screen and of the
// project page, the file buttons' icons, the help window, the report's template and Qt's own
// buttons and dialogs; it is kept for the next start.
TEST_F(LanguageSwitch, TheChosenLanguageReachesEveryTextAndIcon)
{
    const struct
    {
        const char* language;
        const char* languageButton;
        const char* newIcon;
        const char* welcome; // the help page's title
        const char* cancel;  // Qt's own
    } cases[] = {
        {"German", "SPRACHE", "IDI_ICON_NEW_GE", "Willkommen bei Tevoxa", "Abbrechen"},
        {"Russian", "ЯЗЫК", "IDI_ICON_NEW_R", "Добро пожаловать в Tevoxa", "Отмена"},
        {"Chinese", "语言", "IDI_ICON_NEW_CN", "欢迎使用 Tevoxa", "取消"},
        {"English", "LANGUAGE", "IDI_ICON_NEW", "Welcome to Tevoxa", "Cancel"},
    };
    for (const auto& c : cases) {
        const QString language = QString::fromUtf8(c.language);
        SCOPED_TRACE(c.language);
        switchTo(language);
        ASSERT_EQ(g_pLanguage->m_szLanguage, language);

        // the start screen
        EXPECT_EQ(startButton("LANGUAGE")->text(), QString::fromUtf8(c.languageButton));
        EXPECT_EQ(Untranslated(VisibleTexts(dlg->OpenPage())), QStringList());
        EXPECT_EQ(Untranslated({dlg->windowTitle()}), QStringList());
        EXPECT_EQ(IconImage(startButton("NEW")->icon()),
                  IconImage(LoadResourceIcon(QString::fromLatin1(c.newIcon))));

        // the help window, opened by a click on HELP
        QString helpText;
        WhenDialogShows([&helpText](QWidget* dialog) {
            if (auto* help = qobject_cast<CHelpDialog*>(dialog))
                helpText = help->m_Browser->toPlainText();
            dialog->close();
        });
        ClickOn(startButton("HELP"));
        EXPECT_TRUE(helpText.startsWith(QString::fromUtf8(c.welcome))) << helpText.toStdString();

        // Qt's own texts: a message box's buttons, a file dialog's
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel));
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        auto* fileButtons = files.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(fileButtons);
        EXPECT_EQ(fileButtons->button(QDialogButtonBox::Cancel)->text(),
                  QString::fromUtf8(c.cancel));

        // the report's template
        const QString style = QFileInfo(CHtmlTemplate::PathFor(language)).fileName();
        EXPECT_EQ(style, language == "English" ? "Html.dat" : "Html_" + language + ".dat");
    }

    // the project page after NEW
    switchTo(QStringLiteral("German"));
    ClickOn(startButton("NEW"));
    QApplication::processEvents();
    ASSERT_TRUE(dlg->ProjectPage()->isVisible());
    const QStringList texts = VisibleTexts(dlg.get());
    EXPECT_GT(texts.size(), 20);
    EXPECT_EQ(Untranslated(texts), QStringList());
    EXPECT_TRUE(texts.contains("Klimadaten"));
}

// Another program holds the product database (past no wait) while the user changes the
// language: each try is told, naming the file, the window keeps every text of its language,
// Qt's too, and once the file is free the change goes through.
TEST_F(LanguageSwitch, AHeldProductDatabaseKeepsTheLanguageAndEveryTryIsTold)
{
    SetAppSetting(QStringLiteral("Database/BusyTimeout"), 0);
    startWindow();
    switchTo(QStringLiteral("German"));
    ASSERT_EQ(g_pLanguage->m_szLanguage, "German");
    recorder.messages.clear(); // this folder holds no unit pictures: the pages said so
    const QString path = folder.file(QStringLiteral("Product.mdb"));
    const QString inUse = Translate(QStringLiteral("This file is in use by another program:\n%1\n"
                                                   "Wait until that program has finished with "
                                                   "it, then try again."))
                              .arg(QDir::toNativeSeparators(path));
    ASSERT_NE(inUse, InUseMessage(path)) << "told in German";
    const auto expectGerman = [this] {
        EXPECT_EQ(g_pLanguage->m_szLanguage, "German");
        EXPECT_EQ(startButton("LANGUAGE")->text(), "SPRACHE");
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    };

    // The file is taken while the list is open, twice.
    std::optional<LockingProgram> other;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        WhenDialogShows([&other](QWidget* dialog) {
            other.emplace(DatabaseConnectionText(QStringLiteral("Product.mdb")));
            ASSERT_TRUE(other->held());
            ChooseLanguage(dialog, QStringLiteral("French"));
        });
        ClickOn(startButton("LANGUAGE"));
        QApplication::processEvents();
        EXPECT_EQ(recorder.messageTexts(), QStringList{inUse});
        recorder.messages.clear();
        expectGerman();
        other.reset();
    }

    // Held before the click: the list cannot be read, and no empty list opens.
    other.emplace(DatabaseConnectionText(QStringLiteral("Product.mdb")));
    ASSERT_TRUE(other->held());
    bool listShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&listShown] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            listShown = true;
            dialog->close();
        }
    });
    watch.start(10);
    ClickOn(startButton("LANGUAGE"));
    QApplication::processEvents();
    watch.stop();
    EXPECT_FALSE(listShown);
    EXPECT_EQ(recorder.messageTexts(), QStringList{inUse});
    recorder.messages.clear();
    expectGerman();

    other.reset();
    switchTo(QStringLiteral("French"));
    EXPECT_EQ(g_pLanguage->m_szLanguage, "French");
    EXPECT_EQ(startButton("LANGUAGE")->text(), Translate(QStringLiteral("LANGUAGE")));
    EXPECT_NE(startButton("LANGUAGE")->text(), "LANGUAGE");
    EXPECT_TRUE(recorder.messages.isEmpty());
}

} // namespace
