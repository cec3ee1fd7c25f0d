#include "vantro/lib/FileCommands.h"

#include "core/base/IDPEx.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/SmallDisk.h"
#include "core/testing/TempProgramFolder.h"
#include "load/LoadProject.h"
#include "project/Project.h"
#include "project/ProjectLock.h"
#include "vantro/lib/Wizard.h"
#include "vantro/lib/tests/FakeWizardView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The windows behind the file commands: the project page's Save and Save As answer as the
// test says (and write the project when they say they did).
class FakeHost : public IFileCommandsHost
{
public:
    explicit FakeHost(CProject& project) : m_project(project) {}

    QStringList calls;
    int saveResult = 1;
    QString saveAsPath; // empty: the user cancels Save As

    int ProjectPageSave() override
    {
        calls << "Save";
        return saveResult && !m_project.m_szFilePath.isEmpty()
                   ? m_project.Save(m_project.m_szFilePath)
                   : saveResult;
    }
    int ProjectPageSaveAs() override
    {
        calls << "SaveAs";
        if (saveAsPath.isEmpty())
            return 0;
        m_project.m_szFilePath = saveAsPath;
        return m_project.Save(saveAsPath);
    }
    void ProjectPageOpened() override { calls << "Opened"; }
    void ApplyNewProjectDefaults() override { calls << "Defaults"; }
    void ResetPagesForNewProject() override { calls << "ResetPages"; }
    void SaveSettings() override { calls << "SaveSettings"; }
    void UpdateTexts() override { calls << "UpdateTexts"; }
    QObject* Owner() override { return nullptr; }

private:
    CProject& m_project;
};

// A recorder that runs something while a message is on screen, as a timer tick would.
class TickingRecorder : public InteractionRecorder
{
public:
    std::function<void(const MessageRequest&)> duringMessage;
    MessageAnswer message(const MessageRequest& request) override
    {
        if (duringMessage)
            duringMessage(request);
        return InteractionRecorder::message(request);
    }
};

class FileCommands : public ::testing::Test
{
protected:
    void addFloor() { project.AddFloor(); }
    QString savedProject(const QString& name)
    {
        const QString path = folder.file(name);
        CProject other;
        other.m_szProjectName = name;
        other.m_bLoad = other.m_bSelect = other.m_bIUGroup = 1;
        other.AddFloor();
        EXPECT_EQ(other.Save(path), 1);
        // The other project was the last one made: ours is the project again.
        g_pProject = &project;
        SetLoadProject(&project);
        return path;
    }
    // bad.csp, no project file; newer.csp, a project of a later format version.
    void writeFilesThatDoNotOpen()
    {
        QFile bad(folder.file(QStringLiteral("bad.csp")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("not a project");
        bad.close();
        CIDPEx otherVersion;
        otherVersion.SetString("VER", QStringLiteral("QJ9.9"));
        ASSERT_TRUE(otherVersion.SaveFile(folder.file(QStringLiteral("newer.csp"))));
    }
    QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempProgramFolder folder;
    TickingRecorder recorder;
    CProject project;
    FakeWizardView view;
    CWizard wizard{project, view};
    FakeHost host{project};
    CFileCommands commands{project, wizard, host};
};

TEST_F(FileCommands, NewOnAnUntouchedProjectAsksNothing)
{
    commands.OnNew();
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_EQ(wizard.m_nStep, kStepProject);
    EXPECT_EQ(view.shownStep, kStepProject);
    EXPECT_TRUE(view.workflowButtons);
    EXPECT_EQ(host.calls, QStringList({"ResetPages", "Defaults", "UpdateTexts"}));
}

// New and Open (from the menu or the start screen) ask the same question before the work
// is dropped; Open shows its file dialog only once the work may go.
TEST_F(FileCommands, NewAndOpenAskBeforeDroppingWork)
{
    const QString other = savedProject(QStringLiteral("other.csp"));
    struct Case
    {
        const char* name;
        void (CFileCommands::*command)();
        MessageAnswer answer;
        int saveResult;
        bool dropped;
        QStringList hostCalls;
    };
    const QStringList newCalls = {"ResetPages", "Defaults", "UpdateTexts"};
    const Case cases[] = {
        {"new, cancel", &CFileCommands::OnNew, MessageAnswer::Cancel, 1, false, {}},
        {"new, no", &CFileCommands::OnNew, MessageAnswer::No, 1, true, newCalls},
        {"new, yes, saved", &CFileCommands::OnNew, MessageAnswer::Yes, 1, true,
         QStringList{"Save"} + newCalls},
        {"new, yes, not saved", &CFileCommands::OnNew, MessageAnswer::Yes, 0, false, {"Save"}},
        {"open, cancel", &CFileCommands::OnOpen, MessageAnswer::Cancel, 1, false, {}},
        {"open, no", &CFileCommands::OnOpen, MessageAnswer::No, 1, true, {"Opened"}},
        {"open, yes, saved",
         &CFileCommands::OnOpen,
         MessageAnswer::Yes,
         1,
         true,
         {"Save", "Opened"}},
        {"open, yes, not saved", &CFileCommands::OnOpen, MessageAnswer::Yes, 0, false, {"Save"}},
    };
    for (const Case& c : cases) {
        project.Clear();
        addFloor();
        addFloor();
        wizard.m_nStep = kStepLoad;
        host.calls.clear();
        host.saveResult = c.saveResult;
        recorder.messages.clear();
        recorder.fileRequests.clear();
        recorder.answers = {c.answer};
        recorder.files = {{other}};
        (commands.*c.command)();
        ASSERT_EQ(recorder.messages.size(), 1) << c.name;
        EXPECT_EQ(recorder.messages[0].text, "The current project have't been saved,save?");
        EXPECT_EQ(recorder.messages[0].buttons, MessageButtons::YesNoCancel);
        // The new project has no floor, the opened one has one: either way ours went.
        EXPECT_EQ(project.Floors().size() == 2, !c.dropped) << c.name;
        // An opened file continues where it stopped, at the grouping.
        const int landed = c.command == &CFileCommands::OnOpen ? kStepIUGroup : kStepProject;
        EXPECT_EQ(wizard.m_nStep, c.dropped ? landed : kStepLoad) << c.name;
        EXPECT_EQ(host.calls, c.hostCalls) << c.name;
        const bool opening = c.command == &CFileCommands::OnOpen && c.dropped;
        EXPECT_EQ(recorder.fileRequests.size(), opening ? 1 : 0) << c.name;
    }
}

// A project that only has settings (an opened file without floors) is asked about too, and
// no path or step of it survives into the new project.
TEST_F(FileCommands, NewStartsFromNothingAfterAnOpenedProject)
{
    const QString path = savedProject(QStringLiteral("settings.csp"));
    recorder.files = {{path}};
    commands.OnOpen();
    ASSERT_EQ(project.m_szFilePath, path);
    project.DeleteFloor(project.Floors()[0]->m_szName);
    for (int& flag : wizard.m_bStepEnabled)
        flag = 1;
    recorder.answers = {MessageAnswer::No};
    commands.OnNew();
    EXPECT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(project.m_szFilePath.isEmpty());
    EXPECT_EQ(project.m_bIUGroup, 0);
    for (int flag = 0; flag < kStepFlagCount; ++flag)
        EXPECT_EQ(wizard.m_bStepEnabled[flag], 0) << flag;
}

TEST_F(FileCommands, OpenKeepsTheProjectUntilAFileHasOpened)
{
    addFloor();
    project.m_szProjectName = QStringLiteral("Mine");
    project.m_szFilePath = folder.file(QStringLiteral("mine.csp"));
    writeFilesThatDoNotOpen();

    struct Case
    {
        const char* name;
        QStringList chosen;
        QStringList messages;
    };
    const Case cases[] = {
        {"cancelled", {}, {}},
        {"not a project", {folder.file("bad.csp")}, {"File open failed"}},
        {"another version", {folder.file("newer.csp")}, {"Data file Version Incorrect"}},
    };
    for (const Case& c : cases) {
        recorder.messages.clear();
        recorder.answers = {MessageAnswer::No};
        recorder.files = {c.chosen};
        commands.OnOpen();
        EXPECT_EQ(recorder.messageTexts(),
                  QStringList{"The current project have't been saved,save?"} + c.messages)
            << c.name;
        EXPECT_EQ(project.m_szProjectName, "Mine") << c.name;
        EXPECT_EQ(project.Floors().size(), 1u) << c.name;
        EXPECT_EQ(project.m_szFilePath, folder.file("mine.csp")) << c.name;
        EXPECT_EQ(wizard.m_nStep, kStepStart) << c.name;
        EXPECT_TRUE(host.calls.isEmpty()) << c.name;
    }
}

// A file that does not open leaves the window holding the file it had: another window that
// opens it then is told, and never saves over it unasked.
TEST_F(FileCommands, AFailedOpenKeepsTheWindowsHoldOnItsFile)
{
    const QString shared = savedProject(QStringLiteral("shared.csp"));
    writeFilesThatDoNotOpen();
    recorder.files = {{shared}};
    commands.OnOpen();
    ASSERT_EQ(project.m_szFilePath, shared);
    const QByteArray lock = contents(CProjectLock::LockPath(shared));
    ASSERT_FALSE(lock.isEmpty());
    for (const char* chosen : {"bad.csp", "newer.csp"}) {
        SCOPED_TRACE(chosen);
        recorder.messages.clear();
        recorder.files = {{folder.file(QString::fromLatin1(chosen))}};
        commands.OnOpen();
        ASSERT_EQ(recorder.messages.size(), 1) << "the failure";
        EXPECT_EQ(project.m_szFilePath, shared);
        EXPECT_EQ(contents(CProjectLock::LockPath(shared)), lock);
        EXPECT_FALSE(project.FileHeldElsewhere());

        CProject other; // another window
        recorder.messages.clear();
        ASSERT_EQ(other.Load(shared), 1);
        EXPECT_EQ(recorder.messages.size(), 1) << "told that this window has it";
        EXPECT_TRUE(other.FileHeldElsewhere());
        g_pProject = &project;
        SetLoadProject(&project);
    }
}

TEST_F(FileCommands, AnOpenedProjectBringsTheStepsItReached)
{
    const QString path = savedProject(QStringLiteral("reached.csp"));
    recorder.files = {{path}};
    commands.OnOpen();
    EXPECT_EQ(project.m_szProjectName, "reached.csp");
    EXPECT_EQ(project.m_szFilePath, path);
    EXPECT_EQ(host.calls, QStringList({"Opened"}));
    EXPECT_EQ(wizard.m_nStep, kStepIUGroup); // where it stopped
    EXPECT_TRUE(view.workflowButtons);
    const int expected[kStepFlagCount] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int flag = 0; flag < kStepFlagCount; ++flag)
        EXPECT_EQ(wizard.m_bStepEnabled[flag], expected[flag]) << flag;
}

// While a failed open is reported, the timer finds nothing to save: neither the chosen
// file nor the one the project came from is written.
TEST_F(FileCommands, TheTimerNeverSavesWhileAFailedOpenIsReported)
{
    const QString mine = savedProject(QStringLiteral("mine.csp"));
    recorder.files = {{mine}};
    commands.OnOpen();
    const QByteArray before = contents(mine);
    QFile bad(folder.file(QStringLiteral("bad.csp")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a project");
    bad.close();
    wizard.m_Save = {0, 0.0, 1, 0}; // by time, at every tick
    int ticks = 0;
    // The report of the failure; the opened project is on disk, so nothing is asked first.
    recorder.duringMessage = [&](const MessageRequest& request) {
        if (request.buttons != MessageButtons::Ok)
            return;
        commands.OnTimer(1000000);
        ++ticks;
    };
    recorder.files = {{bad.fileName()}};
    commands.OnOpen();
    recorder.duringMessage = nullptr;
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(contents(bad.fileName()), "not a project");
    EXPECT_EQ(contents(mine), before);
}

// Work not yet on disk is offered for saving at exit: Yes saves and ends, No ends without
// saving, Cancel stays; a save that did not happen keeps the program open.
TEST_F(FileCommands, ExitOffersWorkNotOnDiskForSaving)
{
    struct Case
    {
        const char* name;
        MessageAnswer answer;
        bool hasPath;
        QString saveAsPath;
        bool ends;
        bool written;
    };
    const QString unwritable = QStringLiteral("/nonexistent/folder/p.csp");
    const Case cases[] = {
        {"cancel", MessageAnswer::Cancel, true, {}, false, false},
        {"no", MessageAnswer::No, true, {}, true, false},
        {"yes", MessageAnswer::Yes, true, {}, true, true},
        {"yes, save as cancelled", MessageAnswer::Yes, false, {}, false, false},
        {"yes, save as chosen", MessageAnswer::Yes, false, "chosen.csp", true, true},
        {"yes, save failed", MessageAnswer::Yes, false, unwritable, false, false},
    };
    for (const Case& c : cases) {
        const QString path = folder.file(QStringLiteral("exit.csp"));
        QFile::remove(path);
        QFile::remove(folder.file("chosen.csp"));
        project.Clear();
        addFloor();
        project.m_szFilePath = c.hasPath ? path : QString();
        host.saveAsPath = c.saveAsPath.isEmpty() || c.saveAsPath == unwritable
                              ? c.saveAsPath
                              : folder.file(c.saveAsPath);
        host.calls.clear();
        recorder.messages.clear();
        recorder.answers = {c.answer};
        EXPECT_EQ(commands.OnCloseProgram(), c.ends) << c.name;
        ASSERT_FALSE(host.calls.isEmpty());
        EXPECT_EQ(host.calls.first(), "SaveSettings") << c.name;
        ASSERT_FALSE(recorder.messages.isEmpty()) << c.name;
        EXPECT_EQ(recorder.messages[0].text, "Save the changes to the project before exiting?");
        EXPECT_EQ(recorder.messages[0].buttons, MessageButtons::YesNoCancel);
        const QString written = c.hasPath ? path : host.saveAsPath;
        EXPECT_EQ(!written.isEmpty() && QFile::exists(written), c.written) << c.name;
    }
}

// The exit question comes only when the project differs from what is on disk.
TEST_F(FileCommands, ExitAsksOnlyAboutWorkNotOnDisk)
{
    const QString path = savedProject(QStringLiteral("kept.csp"));
    const auto open = [&](CFileCommands& run) {
        recorder.files = {{path}};
        run.OnOpen();
    };
    struct Case
    {
        const char* name;
        std::function<void(CFileCommands&)> before;
        bool asks;
    };
    const Case cases[] = {
        {"nothing begun", [](CFileCommands&) {}, false},
        {"new, untouched", [](CFileCommands& run) { run.OnNew(); }, false},
        {"new, a floor added",
         [&](CFileCommands& run) {
             run.OnNew();
             addFloor();
         },
         true},
        {"opened", open, false},
        {"opened, its site typed",
         [&](CFileCommands& run) {
             open(run);
             project.m_szProjectSite = QStringLiteral("Elsewhere");
         },
         true},
        {"its site typed and saved",
         [&](CFileCommands& run) {
             open(run);
             project.m_szProjectSite = QStringLiteral("Elsewhere");
             EXPECT_EQ(run.OnSaveProject(), 1);
         },
         false},
    };
    for (const Case& c : cases) {
        project.Clear();
        CFileCommands run{project, wizard, host}; // a program that has just begun
        c.before(run);
        recorder.messages.clear();
        recorder.answers = {MessageAnswer::Cancel};
        EXPECT_EQ(run.OnCloseProgram(), !c.asks) << c.name;
        EXPECT_EQ(recorder.messages.size(), c.asks ? 1 : 0) << c.name;
    }
}

// Another window wrote the project's file since this one read it: Save asks first. Overwrite
// writes this project there; Save As writes it under another name and leaves the other
// window's file; Cancel writes nothing.
TEST_F(FileCommands, SaveAsksBeforeOverwritingAFileChangedOnDisk)
{
    const QString path = folder.file(QStringLiteral("shared.csp"));
    const QString elsewhere = folder.file(QStringLiteral("elsewhere.csp"));
    const auto nameIn = [](const QString& file) {
        CIDPEx tree;
        QString name;
        return tree.LoadFile(file) && tree.GetString("ProjectName", name) ? name : QString();
    };
    struct Case
    {
        const char* name;
        MessageAnswer answer;
        QString saveAsPath;
        int saved;
        const char* onDisk;    // the shared file's project afterwards
        const char* elsewhere; // the other file's, empty when none was written
    };
    const Case cases[] = {
        {"overwrite", MessageAnswer::Yes, {}, 1, "Ours", ""},
        {"save as", MessageAnswer::No, elsewhere, 1, "Theirs", "Ours"},
        {"save as cancelled", MessageAnswer::No, {}, 0, "Theirs", ""},
        {"cancel", MessageAnswer::Cancel, {}, 0, "Theirs", ""},
    };
    for (const Case& c : cases) {
        QFile::remove(elsewhere);
        savedProject(QStringLiteral("shared.csp"));
        ASSERT_EQ(project.Load(path), 1);
        project.m_szProjectName = QStringLiteral("Ours");
        // The other window's save.
        CIDPEx theirs;
        ASSERT_TRUE(theirs.LoadFile(path));
        theirs.SetString("ProjectName", QStringLiteral("Theirs"));
        ASSERT_EQ(theirs.SaveFile(path), 1);

        recorder.messages.clear();
        recorder.answers = {c.answer};
        host.saveAsPath = c.saveAsPath;
        host.calls.clear();
        EXPECT_EQ(commands.OnSaveProject(), c.saved) << c.name;
        ASSERT_EQ(recorder.messages.size(), 1) << c.name;
        EXPECT_EQ(recorder.messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(recorder.messages[0].yesText, "Overwrite");
        EXPECT_EQ(recorder.messages[0].noText, "Save As");
        EXPECT_TRUE(recorder.messages[0].text.contains(path)) << c.name;
        EXPECT_EQ(nameIn(path), c.onDisk) << c.name;
        EXPECT_EQ(nameIn(elsewhere), c.elsewhere) << c.name;
        // Once written, the file is this window's again: the next save asks nothing.
        if (c.saved) {
            EXPECT_EQ(commands.OnSaveProject(), 1) << c.name;
            EXPECT_EQ(recorder.messages.size(), 1) << c.name;
        }
    }
}

// Another program puts a project of the same size in the file's place and gives it the
// modification time the file had, as rsync -t, cp -p, touch -r or an unpacked archive do: by a
// rename, or by writing the file itself. Save asks before it writes there, and the timer's
// saves leave the file alone.
TEST_F(FileCommands, AChangeKeepingTheSizeAndModificationTimeIsSeen)
{
    const auto stamp = [](const QString& path) {
        struct stat info = {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info;
    };
    const auto put = [](const QString& path, const QByteArray& bytes, const timespec& modified) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        const timespec times[2] = {{0, UTIME_OMIT}, modified};
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
    };
    struct Way
    {
        const char* name;
        std::function<bool(const QString& path, const QByteArray& bytes)> put;
    };
    const Way ways[] = {
        {"renamed.csp",
         [&](const QString& path, const QByteArray& bytes) {
             const QString copy = path + QStringLiteral(".part");
             return put(copy, bytes, stamp(path).st_mtim) &&
                    std::rename(QFile::encodeName(copy).constData(),
                                QFile::encodeName(path).constData()) == 0;
         }},
        {"written.csp",
         [&](const QString& path, const QByteArray& bytes) {
             return put(path, bytes, stamp(path).st_mtim);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const QString name = QString::fromLatin1(way.name);
        const QString path = savedProject(name);
        ASSERT_EQ(project.Load(path), 1);
        project.AddFloor();
        // Their project: the same size, other bytes.
        CIDPEx theirs;
        ASSERT_TRUE(theirs.LoadFile(path));
        theirs.SetString("ProjectName", name.toUpper());
        const QString theirsPath = folder.file(QStringLiteral("theirs.csp"));
        ASSERT_EQ(theirs.SaveFile(theirsPath), 1);
        const QByteArray theirBytes = contents(theirsPath);
        ASSERT_EQ(theirBytes.size(), contents(path).size());
        ASSERT_NE(theirBytes, contents(path));
        // File systems stamp change times by a clock coarser than their nanoseconds: the other
        // program comes after it moved on, as it would after the user's work in this window.
        const QString probe = folder.file(QStringLiteral("probe"));
        QElapsedTimer waited;
        waited.start();
        const auto clockMoved = [&] {
            const timespec now = stamp(probe).st_ctim, saved = stamp(path).st_ctim;
            return now.tv_sec != saved.tv_sec ? now.tv_sec > saved.tv_sec
                                              : now.tv_nsec > saved.tv_nsec;
        };
        while (!(put(probe, "x", {0, UTIME_NOW}) && clockMoved()))
            ASSERT_LT(waited.elapsed(), 2000) << "the file system's clock stood still for 2 s";

        const struct stat before = stamp(path);
        ASSERT_TRUE(way.put(path, theirBytes));
        const struct stat after = stamp(path);
        ASSERT_EQ(after.st_size, before.st_size);
        ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

        recorder.messages.clear();
        recorder.answers = {MessageAnswer::Cancel};
        EXPECT_EQ(commands.OnSaveProject(), 0);
        EXPECT_EQ(recorder.messages.size(), 1);
        EXPECT_TRUE(
            recorder.messages.value(0).text.startsWith("Another program changed this file"));
        EXPECT_EQ(contents(path), theirBytes);
        wizard.m_Save = {0, 0.0, 1, 0}; // by time, at every tick
        commands.OnTimer(1000);
        EXPECT_EQ(contents(path), theirBytes);
        EXPECT_EQ(recorder.messages.size(), 2) << "the timer tells once";
    }
}

// Another window of the program has the project's file open: Save asks before it writes
// there, whether or not that window saved since, and writes only when told to overwrite;
// the other window's saves then leave this one's work alone.
TEST_F(FileCommands, SaveAsksBeforeWritingAFileAnotherWindowHolds)
{
    const QString path = savedProject(QStringLiteral("held.csp"));
    const auto nameIn = [](const QString& file) {
        CIDPEx tree;
        QString name;
        return tree.LoadFile(file) && tree.GetString("ProjectName", name) ? name : QString();
    };
    for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Yes}) {
        CProject other; // the first window, holding the file
        ASSERT_EQ(other.Load(path), 1);
        g_pProject = &project;
        SetLoadProject(&project);
        recorder.messages.clear();
        ASSERT_EQ(project.Load(path), 1);
        ASSERT_EQ(recorder.messages.size(), 1) << "told on opening";
        EXPECT_TRUE(recorder.messages[0].text.contains(path));
        project.m_szProjectName = QStringLiteral("Ours");

        recorder.messages.clear();
        recorder.answers = {answer};
        EXPECT_EQ(commands.OnSaveProject(), answer == MessageAnswer::Yes ? 1 : 0);
        ASSERT_EQ(recorder.messages.size(), 1);
        EXPECT_EQ(recorder.messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(recorder.messages[0].yesText, "Overwrite");
        EXPECT_EQ(recorder.messages[0].noText, "Save As");
        EXPECT_EQ(recorder.messages[0].text,
                  QStringLiteral("This project is open in another window of this program "
                                 "(user %2, computer %3, process %4):\n%1\nOverwrite it with this "
                                 "project, or save the project under another name?")
                      .arg(path, QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name),
                           QSysInfo::machineHostName(), QString::number(::getpid())));
        EXPECT_EQ(nameIn(path), answer == MessageAnswer::Yes ? "Ours" : "held.csp");

        // The other window's next automatic save leaves what this one wrote.
        other.m_szProjectSite = QStringLiteral("Theirs");
        EXPECT_EQ(other.AutoSave(), answer == MessageAnswer::Yes ? 0 : 1);
        EXPECT_EQ(nameIn(path), answer == MessageAnswer::Yes ? "Ours" : "held.csp");
        project.Clear();
    }
}

// The timer's saves leave a file another window changed, and say so once.
TEST_F(FileCommands, TheTimerLeavesAFileChangedOnDisk)
{
    const QString path = savedProject(QStringLiteral("timed.csp"));
    ASSERT_EQ(project.Load(path), 1);
    project.AddFloor();
    CIDPEx theirs;
    ASSERT_TRUE(theirs.LoadFile(path));
    theirs.SetString("ProjectName", QStringLiteral("Theirs"));
    ASSERT_EQ(theirs.SaveFile(path), 1);
    const QByteArray before = contents(path);
    wizard.m_Save = {0, 0.0, 1, 0}; // by time, at every tick
    commands.OnTimer(1000);
    commands.OnTimer(2000);
    EXPECT_EQ(contents(path), before);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(recorder.messages[0].text.contains(path));
}

TEST_F(FileCommands, SaveWritesAProjectWithAFileAtOnce)
{
    project.m_szFilePath = folder.file(QStringLiteral("direct.csp"));
    EXPECT_EQ(commands.OnSaveProject(), 1);
    EXPECT_TRUE(QFile::exists(project.m_szFilePath));
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(recorder.fileRequests.isEmpty());

    project.m_szFilePath.clear();
    EXPECT_EQ(commands.OnSaveProject(), 0); // Save As cancelled
    EXPECT_EQ(host.calls, QStringList({"SaveAs"}));
}

TEST_F(FileCommands, TheTimerSavesByTimeOnly)
{
    struct Case
    {
        int style, periodic;
        double minutes;
        bool hasFile;
        qint64 elapsed;
        bool saves;
    };
    const Case cases[] = {
        {0, 1, 1.0, true, 60, true},   {0, 1, 1.0, true, 59, false},
        {0, 0, 1.0, true, 600, false}, {1, 1, 1.0, true, 600, false},
        {1, 0, 1.0, true, 600, false}, {0, 1, 1.0, false, 600, false},
        {0, 1, 0.0, true, 0, true},    {0, 1, -1.0, true, 0, true},
        {0, 1, 2.5, true, 149, false}, {0, 1, 2.5, true, 150, true},
    };
    const QString path = folder.file(QStringLiteral("timed.csp"));
    for (const Case& c : cases) {
        QFile::remove(path);
        project.m_szFilePath = c.hasFile ? path : QString();
        wizard.m_Save = {c.style, c.minutes, c.periodic, 1000};
        commands.OnTimer(1000 + c.elapsed);
        EXPECT_EQ(QFile::exists(path), c.saves)
            << c.style << " " << c.periodic << " " << c.minutes << " " << c.elapsed;
    }
}

// Timed saves that keep failing on a full disk (the last save time stays, so every tick tries
// again) tell the user once and leave the saved project as it was.
TEST_F(FileCommands, TimedSavesOnAFullDiskTellOnce)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = disk.file(QStringLiteral("timed.csp"));
    addFloor();
    ASSERT_EQ(project.Save(path), 1);
    project.m_szFilePath = path;
    const QByteArray before = contents(path);
    wizard.m_Save = {0, 1.0, 1, 1000};
    ASSERT_TRUE(disk.fill());
    for (qint64 tick = 1; tick <= 5; ++tick) {
        addFloor();
        commands.OnTimer(1000 + 60 * tick);
    }
    EXPECT_EQ(recorder.messageTexts(), QStringList{"File save failed\n" + path});
    EXPECT_EQ(contents(path), before);
}

} // namespace
