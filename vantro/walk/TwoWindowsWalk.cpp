// Two windows of one program folder, each in a process of its own, as a user starts Vantro
// twice: the first opens the sample office on its results, the second draws a project and
// calculates it. Each window's results page and Word report show its own drawings while the
// other draws, writes and closes, and after it closed; its Excel quotation lies in its own
// folder too.
#include "core/base/AppPaths.h"
#include "core/base/ResultsFolder.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "platform/office/OfficePackage.h"
#include "platform/widgets/ProgressWnd.h"
#include "project/UnitSystem.h"
#include "reports/testing/WrittenNotices.h"
#include "reports/ui/ResultDlg.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/walk/PipingSteps.h"
#include "vantro/walk/WalkFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <map>

namespace {

// What a window's process is told, by its environment.
constexpr char kRole[] = "VANTRO_TWO_WINDOWS_ROLE";       // "office" or "drawn"
constexpr char kFolder[] = "VANTRO_TWO_WINDOWS_FOLDER";   // the program folder both use
constexpr char kMeeting[] = "VANTRO_TWO_WINDOWS_MEETING"; // where the two sides meet
constexpr char kCloser[] = "VANTRO_TWO_WINDOWS_CLOSER";   // "1": this window closes first

// A window's stage under the sanitizers takes a minute or two; one not done by then is stuck.
constexpr int kStageMs = 300000;

const QString kOffice = QStringLiteral("office");
const QString kDrawn = QStringLiteral("drawn");

QString ProjectName(const QString& role)
{
    return role == kOffice ? QStringLiteral("Sample office") : QStringLiteral("Harbour offices");
}

QString Other(const QString& role)
{
    return role == kOffice ? kDrawn : kOffice;
}

// A stage's mark in the meeting folder: "<role>-<stage>.<what>" ("go" from the test, "done"
// from the window), holding a line of what the window wants told.
QString Mark(const QString& meeting, const QString& role, int stage, const char* what)
{
    return QDir(meeting).filePath(QStringLiteral("%1-%2.%3").arg(role).arg(stage).arg(what));
}

bool Put(const QString& path, const QString& text = {})
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

// Waits, the program going on, until the file is there, or `gone` tells that it never will be
// (a process ended): false then, or after the bound.
bool AwaitFile(const QString& path, const std::function<bool()>& gone = {})
{
    const QDeadlineTimer deadline(kStageMs);
    while (!QFileInfo::exists(path)) {
        if (deadline.hasExpired() || (gone && gone()))
            return false;
        QTest::qWait(100);
    }
    return true;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QImage Pixels(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The pictures a results page links to, by their addresses ("image/System0.png"), as their
// files hold them now; a missing file gives a null picture.
std::map<QString, QImage> PagePictures(const QString& page)
{
    std::map<QString, QImage> pictures;
    static const QRegularExpression link(QStringLiteral("<IMG src=\"([^\"]+)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString html = ReadText(page);
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString address = it.next().captured(1);
        pictures[address] = Pixels(QImage(QFileInfo(page).dir().filePath(address)));
    }
    return pictures;
}

// The pictures of a Word document, in the order it shows them.
QList<QImage> DocumentPictures(const QString& path)
{
    OfficePackage package;
    QString error;
    if (!package.load(path, &error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    std::map<int, QImage> inserted;
    static const QRegularExpression media(QStringLiteral("^word/media/office(\\d+)\\.png$"));
    for (const QString& name : package.partNames())
        if (const auto match = media.match(name); match.hasMatch())
            inserted[match.captured(1).toInt()] = Pixels(QImage::fromData(package.part(name)));
    QList<QImage> pictures;
    for (const auto& [n, picture] : inserted)
        pictures << picture;
    return pictures;
}

// One of the two windows, run by TwoWindowsWalk in a process of its own.
class OneOfTwoWindows : public WalkTest
{
protected:
    void SetUp() override
    {
        role = qEnvironmentVariable(kRole);
        if (role.isEmpty())
            GTEST_SKIP() << "a window of TwoWindowsWalk, run by it in a process of its own";
        meeting = qEnvironmentVariable(kMeeting);
        closesFirst = qEnvironmentVariable(kCloser) == QStringLiteral("1");
        SetAppDirectory(qEnvironmentVariable(kFolder));
        InstallProgressWindows();
        startWindow();
    }

    // Waits for the test's word to go on with the stage.
    void awaitGo(int stage)
    {
        ASSERT_TRUE(AwaitFile(Mark(meeting, role, stage, "go")))
            << role.toStdString() << " was not told to go on with stage " << stage << " within "
            << kStageMs / 1000 << " s";
    }
    void done(int stage, const QString& note = {})
    {
        ASSERT_TRUE(Put(Mark(meeting, role, stage, "done"), note));
    }

    CResultDlg* results() const { return qobject_cast<CResultDlg*>(page(WizardPageId::Result)); }

    void openTheSample()
    {
        recorder.files.push_back(
            {QDir(qEnvironmentVariable(kFolder)).filePath(QStringLiteral("samples/office.csp"))});
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("OPEN")));
        walker->click(button(CVantroDlg::kResultButton));
    }

    // The README's first walk: a heat pump drawn directly, calculated from its canvas's menu,
    // then through the controllers and the wiring to the results.
    void drawAProject()
    {
        CUnitSystem* system = drawHeatPump(ProjectName(role), QStringLiteral("Quay HP"),
                                           QDir(meeting).filePath(QStringLiteral("harbour.csp")));
        ASSERT_TRUE(system);
        walker->onNextMenu(QStringLiteral("Calculate"));
        walker->rightClick(Canvas(piping()), EmptyPlace(piping()));
        walker->waitAnswered();
        ASSERT_EQ(system->m_bCalcPassed, 1) << takeMessages().join('\n').toStdString();
        next();
        next();
        next();
    }

    // The results page and its pictures as they are now become this window's own.
    void keepOwnPictures()
    {
        own = PagePictures(results()->ResultPath());
        const QDir kept(QDir(meeting).filePath(role));
        ASSERT_TRUE(kept.mkpath(QStringLiteral(".")));
        for (const auto& [address, picture] : own) {
            ASSERT_FALSE(picture.isNull()) << address.toStdString();
            ASSERT_TRUE(picture.save(kept.filePath(QFileInfo(address).fileName()), "PNG"));
        }
        ownDrawings = 0;
        for (const auto& [address, picture] : own)
            ownDrawings += QFileInfo(address).fileName().startsWith(QStringLiteral("System"));
        ASSERT_GE(ownDrawings, 2) << "no piping and wiring drawing on the results page";
    }

    // The results page, as shown and as its file is sent, and a Word report written now show
    // this window's project and its own pictures; the report's path.
    QString checkOwnResults(int stage)
    {
        SCOPED_TRACE(QStringLiteral("%1 at stage %2").arg(role).arg(stage).toStdString());
        CResultDlg* page = results();
        EXPECT_EQ(dlg->Step(), kStepResult);
        if (!page)
            return {};
        const QString shown = page->Browser()->toPlainText();
        EXPECT_TRUE(shown.contains(ProjectName(role)));
        const QString file = ReadText(page->ResultPath());
        EXPECT_TRUE(file.contains(ProjectName(role)));
        EXPECT_FALSE(file.contains(ProjectName(Other(role))));
        const std::map<QString, QImage> linked = PagePictures(page->ResultPath());
        EXPECT_EQ(linked.size(), own.size());
        for (const auto& [address, picture] : own) {
            const auto found = linked.find(address);
            EXPECT_TRUE(found != linked.end() && found->second == picture)
                << address.toStdString() << " is not this window's picture";
        }

        walker->click(Find<QToolButton>(page, QStringLiteral("word")));
        if (recorder.opened.isEmpty()) {
            ADD_FAILURE() << "no Word report was opened";
            return {};
        }
        const QString report = recorder.opened.takeLast();
        EXPECT_EQ(takeMessages(), WrittenNotices({report}));
        EXPECT_EQ(QFileInfo(report).absolutePath(),
                  QFileInfo(ShownPath(page->ResultPath())).absolutePath());
        const QList<QImage> pictures = DocumentPictures(report);
        EXPECT_EQ(pictures.size(), expectedInReport);
        int drawings = 0;
        for (int i = 0; i < pictures.size(); ++i) {
            bool mine = false;
            for (const auto& [address, picture] : own)
                if (picture == pictures[i]) {
                    mine = true;
                    drawings += QFileInfo(address).fileName().startsWith(QStringLiteral("System"));
                }
            EXPECT_TRUE(mine) << "the report's picture " << i + 1 << " is not this window's";
        }
        EXPECT_EQ(drawings, ownDrawings) << "the report does not hold every drawing of this window";
        return report;
    }

    // The Excel quotation from its button on the results page: its file, as the desktop is
    // handed it.
    QString writeQuotation()
    {
        walker->click(Find<QToolButton>(results(), QStringLiteral("excel")));
        if (recorder.opened.isEmpty()) {
            ADD_FAILURE() << "no quotation was opened";
            return {};
        }
        const QString quotation = recorder.opened.takeLast();
        EXPECT_EQ(takeMessages(), WrittenNotices({quotation}));
        return quotation;
    }

    // Closed from its menu: the drawn project is left unsaved, the sample is as it was opened.
    void closeTheWindow()
    {
        QStringList asked;
        if (role == kDrawn) {
            recorder.answers.push_back(MessageAnswer::No);
            asked << QStringLiteral("Save the changes to the project before exiting?");
        }
        walker->onNextMenu(QStringLiteral("Close"));
        walker->click(button(CVantroDlg::kMainButton));
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(takeMessages(), asked);
    }

    QString role, meeting;
    bool closesFirst = false;
    std::map<QString, QImage> own; // by the page's addresses
    int ownDrawings = 0;
    qsizetype expectedInReport = 0;
};

TEST_F(OneOfTwoWindows, Window)
{
    if (role == kOffice)
        openTheSample();
    else
        drawAProject();
    ASSERT_EQ(dlg->Step(), kStepResult) << takeMessages().join('\n').toStdString();
    EXPECT_EQ(takeMessages(), QStringList());
    keepOwnPictures();
    if (HasFatalFailure())
        return;
    // The first report, written before the other window could have drawn anything, holds as
    // many pictures as every later one.
    walker->click(Find<QToolButton>(results(), QStringLiteral("word")));
    ASSERT_FALSE(recorder.opened.isEmpty());
    expectedInReport = DocumentPictures(recorder.opened.takeLast()).size();
    takeMessages();
    walker->shot(QStringLiteral("two-windows-") + role);
    const QString report = checkOwnResults(1);
    done(1, report + u'\n' + writeQuotation());

    awaitGo(2);
    done(2, checkOwnResults(2));
    awaitGo(3);
    if (closesFirst) {
        closeTheWindow();
        return;
    }
    done(3, checkOwnResults(3));
    awaitGo(4);
    closeTheWindow();
}

// A window's process: its output kept for the test's message.
struct WindowProcess
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString output;

    bool running() const { return process->state() != QProcess::NotRunning; }
    QString said() const { return ReadText(output); }
};

class TwoWindowsWalk : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.copyWholeBuild());
        ASSERT_TRUE(meeting.isValid());
    }

    void TearDown() override
    {
        for (auto& [role, window] : windows)
            if (window.running()) {
                window.process->kill();
                window.process->waitForFinished(10000);
            }
    }

    void start(const QString& role, bool closesFirst)
    {
        WindowProcess& window = windows[role];
        window.output = meeting.filePath(role + QStringLiteral(".out"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kRole), role);
        environment.insert(QString::fromLatin1(kFolder), folder.path());
        environment.insert(QString::fromLatin1(kMeeting), meeting.path());
        environment.insert(QString::fromLatin1(kCloser), closesFirst ? "1" : "0");
        window.process->setProcessEnvironment(environment);
        window.process->setProcessChannelMode(QProcess::MergedChannels);
        window.process->setStandardOutputFile(window.output);
        window.process->start(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--gtest_filter=OneOfTwoWindows.Window")});
        ASSERT_TRUE(window.process->waitForStarted(kStageMs)) << role.toStdString();
    }

    // Waits for the window's stage to be done; the window's own words where it is not.
    void awaitDone(const QString& role, int stage)
    {
        WindowProcess& window = windows[role];
        ASSERT_TRUE(
            AwaitFile(Mark(meeting.path(), role, stage, "done"), [&] { return !window.running(); }))
            << role.toStdString() << " did not finish stage " << stage << " within "
            << kStageMs / 1000 << " s:\n"
            << window.said().toStdString();
    }
    void go(const QString& role, int stage)
    {
        ASSERT_TRUE(Put(Mark(meeting.path(), role, stage, "go")));
    }
    void awaitEnd(const QString& role)
    {
        WindowProcess& window = windows[role];
        const QDeadlineTimer deadline(kStageMs);
        while (window.running() && !deadline.hasExpired())
            QTest::qWait(100);
        ASSERT_FALSE(window.running())
            << role.toStdString() << " did not end within " << kStageMs / 1000 << " s";
        const bool passed = window.process->exitStatus() == QProcess::NormalExit &&
                            window.process->exitCode() == 0 &&
                            window.said().contains(QStringLiteral("[  PASSED  ] 1 test"));
        EXPECT_TRUE(passed) << role.toStdString() << ":\n" << window.said().toStdString();
    }

    // The documents the window wrote at the stage: its Word report, at the first stage its Excel
    // quotation too.
    QStringList documentsOf(const QString& role, int stage) const
    {
        return ReadText(Mark(meeting.path(), role, stage, "done")).split(u'\n');
    }
    QStringList picturesIn(const QString& folderBelow) const
    {
        return QDir(folder.file(folderBelow)).entryList(QDir::Files | QDir::Hidden);
    }

    TempProgramFolder folder;
    QTemporaryDir meeting;
    std::map<QString, WindowProcess> windows;
};

TEST_P(TwoWindowsWalk, EachWindowShowsAndReportsItsOwnDrawings)
{
    const QString closer = QString::fromLatin1(GetParam());
    const QString stayer = Other(closer);
    const QString results = QStringLiteral("result");
    const QString second = QStringLiteral("result/window 2");
    const std::map<QString, QString> folderOf = {{kOffice, results}, {kDrawn, second}};

    // The office window first, on its results; the drawn one after it, while it is open.
    start(kOffice, closer == kOffice);
    awaitDone(kOffice, 1);
    start(kDrawn, closer == kDrawn);
    awaitDone(kDrawn, 1);
    // Each window's documents lie in its own folder: the first window's in result/ as before.
    for (const QString& role : {kOffice, kDrawn}) {
        const QStringList documents = documentsOf(role, 1);
        EXPECT_EQ(documents.size(), 2) << role.toStdString();
        for (const QString& document : documents)
            EXPECT_EQ(QFileInfo(document).absolutePath(), folder.file(folderOf.at(role)))
                << role.toStdString() << ": " << document.toStdString();
    }
    // The two windows' drawings differ, so that each check tells them apart.
    const QImage officeDrawing(meeting.filePath(QStringLiteral("office/System0.png")));
    const QImage drawnDrawing(meeting.filePath(QStringLiteral("drawn/System0.png")));
    ASSERT_FALSE(officeDrawing.isNull());
    ASSERT_FALSE(drawnDrawing.isNull());
    EXPECT_NE(Pixels(officeDrawing), Pixels(drawnDrawing));

    // Both again, each after the other wrote.
    for (const QString& role : {kOffice, kDrawn}) {
        go(role, 2);
        awaitDone(role, 2);
    }

    // One closes: its pictures go, the other's stay and serve its page and report.
    go(closer, 3);
    awaitEnd(closer);
    EXPECT_EQ(picturesIn(folderOf.at(closer) + QStringLiteral("/image")), QStringList());
    EXPECT_FALSE(picturesIn(folderOf.at(stayer) + QStringLiteral("/image")).isEmpty());
    go(stayer, 3);
    awaitDone(stayer, 3);
    go(stayer, 4);
    awaitEnd(stayer);
    for (const QString& role : {kOffice, kDrawn}) {
        EXPECT_EQ(picturesIn(folderOf.at(role) + QStringLiteral("/image")), QStringList());
        EXPECT_TRUE(QFileInfo::exists(folder.file(folderOf.at(role) + "/result.htm")));
    }
}

INSTANTIATE_TEST_SUITE_P(WhicheverClosesFirst, TwoWindowsWalk, ::testing::Values("office", "drawn"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
