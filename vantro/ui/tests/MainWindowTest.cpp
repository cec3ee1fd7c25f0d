#include "core/base/AppPaths.h"
#include "core/base/IDPEx.h"
#include "core/base/ResultsFolder.h"
#include "core/base/tests/PrintQString.h"
#include "core/image/CopiesAhead.h"
#include "core/image/Dib.h"
#include "core/testing/EventWait.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/SmallDisk.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/MainDlg.h"
#include "vantro/ui/MainMenu.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/StepBar.h"
#include "vantro/ui/VantroDlg.h"
#include "vantro/ui/tests/FakePages.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtCore/qtestsupport_core.h>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Resource.rcc")));
        dlg = std::make_unique<CVantroDlg>(pages);
        ASSERT_TRUE(dlg->OnInitDialog());
        dlg->show();
    }

    QWidget* page(WizardPageId id) const { return dlg->Page(id); }

    TempProgramFolder folder;
    InteractionRecorder recorder;
    FakePageFactory pages;
    std::unique_ptr<CVantroDlg> dlg;
};

TEST_F(MainWindow, StartsOnTheStartScreenWithThePagesOfTheFactoryHidden)
{
    EXPECT_EQ(g_pMainDlg, dlg.get());
    EXPECT_EQ(dlg->Step(), kStepStart);
    EXPECT_TRUE(dlg->OpenPage()->isVisible());
    EXPECT_NE(dynamic_cast<FakeDrawingPage*>(page(WizardPageId::Piping)), nullptr);
    EXPECT_NE(dynamic_cast<FakeResultPage*>(page(WizardPageId::Result)), nullptr);
    for (auto id : {WizardPageId::Project, WizardPageId::Load, WizardPageId::IUSelection,
                    WizardPageId::IUGroup, WizardPageId::OUSelection, WizardPageId::Piping,
                    WizardPageId::Controller, WizardPageId::Wiring, WizardPageId::Result,
                    WizardPageId::Complete}) {
        EXPECT_TRUE(dlg->isAncestorOf(page(id)));
        EXPECT_FALSE(page(id)->isVisible());
    }
    for (int i = 0; i < CVantroDlg::kButtonCount; ++i)
        EXPECT_FALSE(dlg->NavButton(i)->isVisible()) << i;
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(MainWindow, NewShowsTheProjectPageWithItsBarAndTheWizardButtons)
{
    dlg->FileCommands().OnNew();
    EXPECT_EQ(dlg->Step(), kStepProject);
    EXPECT_FALSE(dlg->OpenPage()->isVisible());
    EXPECT_TRUE(page(WizardPageId::Project)->isVisible());
    EXPECT_TRUE(dlg->Bar(StepBar::Project)->isVisible());
    EXPECT_FALSE(dlg->Bar(StepBar::Selection)->isVisible());
    for (int i = 0; i < CVantroDlg::kButtonCount; ++i)
        EXPECT_TRUE(dlg->NavButton(i)->isVisible()) << i;
}

// The results step asks the piping page to calculate once and the wiring page to check its
// drawings, writes the report while no page shows, then shows the result page without a step
// bar.
TEST_F(MainWindow, ResultsAreWrittenBeforeTheirPageShows)
{
    dlg->FileCommands().OnNew();
    dlg->SetStepEnabled(kFlagControlSelct, 1);
    dlg->SetStepEnabled(kFlagElectricDraw, 1);
    dlg->Wizard().ShowWiringPage();
    pages.log.calls.clear();
    dlg->Wizard().OnNext();
    EXPECT_EQ(pages.log.calls,
              QStringList({"CalculateAllSystems", "CheckAllSystemsDrawn", "BuildWires",
                           "CheckAllSystemsDrawn", "HidePalette", "WriteResultReport"}));
    EXPECT_EQ(dlg->Step(), kStepResult);
    EXPECT_TRUE(page(WizardPageId::Result)->isVisible());
    for (StepBar bar : {StepBar::Project, StepBar::Load, StepBar::Selection, StepBar::Piping,
                        StepBar::Controller})
        EXPECT_FALSE(dlg->Bar(bar)->isVisible());
}

TEST_F(MainWindow, AFailedReopenIsReportedAndTheProgramGoesOn)
{
    dlg->Project().m_szProjectName = QStringLiteral("Kept");
    dlg->ProductDb().Disconnect();
    QFile::remove(folder.file(QStringLiteral("Product.mdb")));
    EXPECT_EQ(dlg->OpenProductDatabase(), 0);
    EXPECT_EQ(recorder.messageTexts(), QStringList({"Database error"}));
    EXPECT_EQ(dlg->Project().m_szProjectName, "Kept");
}

// Answers the next modal dialog the window opens.
void AnswerNextDialog(bool accept)
{
    QTimer::singleShot(0, [accept] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            accept ? dialog->accept() : dialog->reject();
    });
}

TEST_F(MainWindow, EscapeAsksAndCancelKeepsTheProgramWithItsSettingsWritten)
{
    dlg->Project().AddFloor(); // work not on disk
    recorder.answers = {MessageAnswer::Cancel};
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dlg.get(), &escape);
    EXPECT_EQ(recorder.messageTexts(),
              QStringList({"Save the changes to the project before exiting?"}));
    EXPECT_TRUE(dlg->isVisible());
    CIDPEx ini;
    ASSERT_TRUE(ini.LoadFile(folder.file("default.ini")));
    for (const char* key : {"m_nSaveStyle", "m_bSaveAuto", "DrawMode"}) {
        int value = -1;
        EXPECT_TRUE(ini.GetInt(key, value)) << key;
    }
    QString language;
    EXPECT_TRUE(ini.GetString("Language", language));
    EXPECT_EQ(language, "English");
}

TEST_F(MainWindow, TheMenuOffersTheNineCommandsInTheirOrder)
{
    QMenu menu;
    BuildMainMenu(menu, *dlg);
    QStringList items;
    for (QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, QStringList({"New Project", "Open Project", "-", "Save Project", "Save As",
                                  "-", "Save Auto", "-", "Unit selection", "-", "Database",
                                  "Modify database", "-", "Close"}));
    EXPECT_FALSE(menu.actions()[0]->icon().isNull());
}

TEST_F(MainWindow, TheDatabaseCommands)
{
    dlg->OnDatabase();
    EXPECT_EQ(pages.log.browseModes, QList<int>({0}));
    AnswerNextDialog(false); // the access code dialog cancelled
    dlg->OnModifyDatabase();
    EXPECT_EQ(recorder.messageTexts(), QStringList({"Password incorrect"}));
    EXPECT_EQ(pages.log.browseModes, QList<int>({0}));
}

TEST_F(MainWindow, NewUnitsRefreshTheSelectionPagesOnlyWhenSelectingByLoad)
{
    for (int selection : {0, 1}) {
        dlg->Project().m_nSelection = selection;
        pages.log.calls.clear();
        AnswerNextDialog(false); // the pages follow after Cancel too
        dlg->OnUnitSet();
        EXPECT_EQ(pages.log.calls.contains("IUGroup.FillGrid"), selection == 0) << selection;
        EXPECT_EQ(pages.log.calls.contains("IUGroup.UpdateTexts"), selection == 0) << selection;
    }
}

TEST_F(MainWindow, ALanguageChangeReTextsTheWindowAndItsPages)
{
    dlg->FileCommands().OnNew();
    pages.log.calls.clear();
    dlg->SetLanguage(QStringLiteral("Chinese"));
    dlg->UpdateTexts();
    EXPECT_NE(dlg->NavButton(CVantroDlg::kNextButton)->text(), "NEXT");
    EXPECT_NE(dlg->Bar(StepBar::Selection)->Button(1)->text(), "IU Grouping");
    EXPECT_TRUE(dlg->windowTitle().endsWith(" - [" + dlg->Project().m_szProjectName + "]"));
    EXPECT_EQ(pages.log.calls, QStringList({"IUGroup.UpdateTexts", "Result.UpdateTexts"}));
}

TEST_F(MainWindow, TheEconomicsButtonIsNeverShown)
{
    dlg->FileCommands().OnNew();
    auto* economics = dlg->findChild<QPushButton*>("ECONOMICS");
    ASSERT_NE(economics, nullptr);
    EXPECT_FALSE(economics->isVisible());
}

// A page whose contents came to need more than its place scrolls in it; once they need less
// again, the page gives the room back, also when they shrank while the page was hidden.
TEST_F(MainWindow, APageGivesBackTheRoomItNoLongerNeeds)
{
    dlg->FileCommands().OnNew();
    dlg->SetStepEnabled(kFlagControlSelct, 1);
    dlg->SetStepEnabled(kFlagElectricDraw, 1);
    dlg->Wizard().ShowWiringPage();
    dlg->Wizard().OnNext();
    QWidget* results = page(WizardPageId::Result);
    ASSERT_TRUE(results->isVisible());
    auto* contents = new QWidget(results);
    (new QHBoxLayout(results))->addWidget(contents);
    contents->show();
    QWidget* place = dlg->findChild<QAbstractScrollArea*>(QStringLiteral("PageFrame"))->viewport();
    const auto widthBecomes = [&](const std::function<int()>& width) {
        return QTest::qWaitFor([&] { return results->width() == width(); }, kEventWaitMs);
    };

    struct Step
    {
        const char* what;
        bool hidden; // the need changes while another page shows
    };
    for (const Step step : {Step{"shown", false}, Step{"hidden", true}}) {
        SCOPED_TRACE(step.what);
        contents->setMinimumWidth(3 * place->width());
        const auto need = [&] {
            return results->minimumSizeHint().width();
        };
        ASSERT_TRUE(widthBecomes(need)) << results->width() << " wide, needing " << need();
        ASSERT_GT(results->width(), place->width());
        if (step.hidden)
            dlg->Wizard().ShowProjectPage();
        contents->setMinimumWidth(10);
        if (step.hidden)
            dlg->Wizard().ShowResultPage();
        ASSERT_TRUE(results->isVisible());
        EXPECT_TRUE(widthBecomes([&] { return place->width(); }))
            << results->width() << " wide in a place of " << place->width();
    }
}

// The drawings of the run go, the folder stays; the project page leaves its values for the
// next run beside the main window's settings.
TEST(MainWindowEnd, TheDrawingsOfTheRunGoAndTheFolderStays)
{
    TempProgramFolder folder;
    InteractionRecorder recorder;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
    QDir().mkpath(folder.file("result/image/sub"));
    QFile drawing(folder.file("result/image/System0.emf"));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.close();
    {
        FakePageFactory pages;
        CVantroDlg dlg(pages);
        ASSERT_TRUE(dlg.OnInitDialog());
    }
    EXPECT_TRUE(QDir(folder.file("result/image")).exists());
    EXPECT_TRUE(QDir(folder.file("result/image"))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty());
    CIDPEx ini;
    ASSERT_TRUE(ini.LoadFile(folder.file("default.ini")));
    QString nation;
    EXPECT_TRUE(ini.GetString("m_szNation", nation));
    EXPECT_FALSE(nation.isEmpty());
}

// On a full program folder the main window and the project page both fail to write their
// settings as the program closes: the user is told once.
TEST(MainWindowEnd, AFullProgramFolderIsToldOnceOnClosing)
{
    TempProgramFolder folder;
    InteractionRecorder recorder;
    const QStringList files{"settings.ini", "Product.mdb", "Resource.rcc"};
    qint64 room = 1024 * 1024;
    for (const QString& file : files)
        room += QFileInfo(BuiltProgramDir() + '/' + file).size();
    SmallDisk disk(folder.path(), room);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    for (const QString& file : files)
        ASSERT_TRUE(folder.copyFromBuild(file)) << file.toStdString();
    {
        FakePageFactory pages;
        CVantroDlg dlg(pages);
        ASSERT_TRUE(dlg.OnInitDialog());
        dlg.show();
        ASSERT_TRUE(disk.fill());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &escape);
        EXPECT_FALSE(dlg.isVisible());
    }
    EXPECT_EQ(recorder.messageTexts(),
              QStringList{"File save failed\n" + folder.file("default.ini")});
}

// A result/image that links to the user's documents: closing leaves every file there.
TEST(MainWindowEnd, ClosingDeletesNothingThroughALink)
{
    TempProgramFolder folder;
    InteractionRecorder recorder;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
    QTemporaryDir documents;
    QFile letter(documents.filePath(QStringLiteral("letter.txt")));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.close();
    QDir().mkpath(folder.file("result"));
    ASSERT_TRUE(QFile::link(documents.path(), folder.file("result/image")));
    {
        FakePageFactory pages;
        CVantroDlg dlg(pages);
        ASSERT_TRUE(dlg.OnInitDialog());
    }
    EXPECT_TRUE(QFile::exists(documents.filePath(QStringLiteral("letter.txt"))));
}

// The password comes from settings.ini only: without the file the database stays shut and
// the user learns why.
TEST(MainWindowStart, WithoutTheSettingsFileTheProgramSaysSoAndCannotStart)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Resource.rcc")));
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("settings.ini"))));
    InteractionRecorder recorder;
    FakePageFactory pages;
    CVantroDlg dlg(pages);
    EXPECT_FALSE(dlg.OnInitDialog());
    EXPECT_EQ(recorder.messageTexts(),
              QStringList({QStringLiteral("The settings file %1 is missing.")
                               .arg(QDir::toNativeSeparators(folder.file("settings.ini"))),
                           "Database error"}));
}

TEST(MainWindowStart, WithoutTheProductDatabaseTheProgramCannotStart)
{
    TempProgramFolder folder;
    InteractionRecorder recorder;
    FakePageFactory pages;
    CVantroDlg dlg(pages);
    EXPECT_FALSE(dlg.OnInitDialog());
    EXPECT_TRUE(recorder.messageTexts().contains("Database error"));
}

// Damaged past its first pages, the catalogue would open and lose units, performance tables
// and controllers, and the project saved after would lose them too.
TEST(MainWindowStart, WithADamagedProductDatabaseTheProgramCannotStart)
{
    TempProgramFolder folder;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Resource.rcc")));
    QFile file(folder.file(QStringLiteral("Product.mdb")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 2);
    file.write(QByteArray(64, '\xff'));
    file.close();
    InteractionRecorder recorder;
    FakePageFactory pages;
    CVantroDlg dlg(pages);
    EXPECT_FALSE(dlg.OnInitDialog());
    EXPECT_EQ(recorder.messageTexts(), QStringList({"Database error"}));
    EXPECT_FALSE(dlg.ProductDb().IsOpen());
}

} // namespace

namespace {

// Whether the thread is asleep in a wait on a lock or a condition (the futex system call).
bool Waiting(pid_t thread)
{
    QFile call(QStringLiteral("/proc/self/task/%1/syscall").arg(thread));
    return call.open(QIODevice::ReadOnly) &&
           call.readAll().startsWith(QByteArray::number(SYS_futex) + ' ');
}

// How many descriptors of the process are open on the file of the inode.
int OpenOn(ino_t inode)
{
    int open = 0;
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd"))
                                 .entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        struct stat file = {};
        if (stat(QFile::encodeName("/proc/self/fd/" + fd).constData(), &file) == 0 &&
            file.st_ino == inode)
            ++open;
    }
    return open;
}

} // namespace

// A PNG copy still being made when the program closes is waited for before result/image is
// emptied: it writes nothing into the emptied folder. The copy reads its picture from a pipe,
// whose bytes come only once the closing waits.
TEST(MainWindowEnd, ClosingWaitsForTheCopiesMadeAhead)
{
    TempProgramFolder folder;
    InteractionRecorder recorder;
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
    // The window's results folder, claimed as it opens, before anything is drawn into it.
    ASSERT_EQ(ResultsFolderLabel(), QStringLiteral("result"));
    const QString images = folder.file(QStringLiteral("result/image"));
    QTemporaryDir scratch;
    const QString written = scratch.filePath(QStringLiteral("System0.bmp"));
    QImage drawing(40, 30, QImage::Format_RGB32);
    drawing.fill(Qt::blue);
    ASSERT_TRUE(WriteBitmapFile(written, drawing, 24));
    QFile bitmap(written);
    ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly));
    const QByteArray bytes = bitmap.readAll();
    const QString pipe = images + QStringLiteral("/System0.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString copy = images + QStringLiteral("/System0.png");
    struct stat made = {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &made), 0);
    const ino_t pipeInode = made.st_ino;

    const pid_t gui = pid_t(syscall(SYS_gettid));
    std::atomic<bool> closing = false, closed = false;
    std::thread feeder([&] {
        // Opened at once: the copy then waits for the picture's bytes, not for the pipe.
        const int out = open(QFile::encodeName(pipe).constData(), O_WRONLY);
        if (out < 0)
            return;
        while (!closed && !(closing && Waiting(gui)))
            std::this_thread::yield();
        const bool whole = write(out, bytes.constData(), size_t(bytes.size())) == bytes.size();
        // Closed once the copy has opened the pipe again to read it as an image, an open that
        // needs a writer: the end of the bytes then ends its reading.
        while (whole && !closed && OpenOn(pipeInode) < 3)
            std::this_thread::yield();
        ::close(out);
    });
    {
        FakePageFactory pages;
        CVantroDlg dlg(pages);
        EXPECT_TRUE(dlg.OnInitDialog()); // the feeder is let go whatever happens
        StartPictureCopy(pipe, copy);
        closing = true;
    }
    closed = true;
    feeder.join();
    WaitForPictureCopies();
    EXPECT_EQ(QDir(images).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}
