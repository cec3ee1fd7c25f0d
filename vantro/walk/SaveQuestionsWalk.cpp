// The questions before work is written over or dropped: a project file another window wrote
// meanwhile, and the exit with work not yet on disk; and a file the user made read-only.
#include "core/base/CommitLock.h"
#include "core/base/IDPEx.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"
#include "core/testing/CommitSteps.h"
#include "core/testing/NoWriteRight.h"
#include "project/Project.h"
#include "project/ProjectLock.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/walk/WalkFixture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>
#include <chrono>
#include <sys/file.h>

namespace {

const QString kChanged = QStringLiteral(
    "Another program changed this file after this window opened or saved it:\n%1\nOverwrite it "
    "with this project, or save the project under another name?");
const QString kExit = QStringLiteral("Save the changes to the project before exiting?");

QString Stored(const QString& path, const char* key)
{
    CIDPEx tree;
    QString text;
    return tree.LoadFile(path) && tree.GetString(key, text) ? text : QString();
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another Vantro window on the same file saves its own project name.
void SaveFromAnotherWindow(const QString& path, const QString& name)
{
    CIDPEx tree;
    ASSERT_TRUE(tree.LoadFile(path));
    tree.SetString("ProjectName", name);
    ASSERT_EQ(tree.SaveFile(path), 1);
}

class SaveQuestionsWalk : public WalkTest
{
protected:
    // A new project of that name, saved as the file from the main menu.
    void newProjectSavedAs(const QString& name, const QString& path)
    {
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
        ASSERT_EQ(dlg->Step(), kStepProject);
        walker->type(field("ProjectName"), name);
        recorder.files.push_back({path});
        menu("Save As");
        ASSERT_EQ(dlg->Project().m_szFilePath, path);
        ASSERT_EQ(takeMessages(), QStringList());
    }
    QWidget* field(const char* name) const
    {
        return Find(page(WizardPageId::Project), QString::fromLatin1(name));
    }
    void menu(const char* item)
    {
        walker->onNextMenu(QString::fromLatin1(item));
        walker->click(button(CVantroDlg::kMainButton));
    }
    // MAIN, Save Auto, the style's choice (SaveManual, SaveAuto), OK.
    void chooseSaveStyle(const char* style)
    {
        walker->onNextMenu(QStringLiteral("Save Auto"));
        walker->onNextModal([this, style](QWidget* dialog) {
            walker->click(Find(dialog, QString::fromLatin1(style)));
            walker->click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        walker->click(button(CVantroDlg::kMainButton));
    }
};

TEST_F(SaveQuestionsWalk, ASaveAsksBeforeWritingOverAnotherWindowsWork)
{
    const QString shared = folder.file(QStringLiteral("shared.csp"));
    const QString mine = folder.file(QStringLiteral("mine.csp"));
    newProjectSavedAs(QStringLiteral("Ours"), shared);
    SaveFromAnotherWindow(shared, QStringLiteral("Theirs"));
    walker->type(field("Address"), QStringLiteral("Harbour road 4"));

    // Cancel writes nothing.
    recorder.answers.push_back(MessageAnswer::Cancel);
    menu("Save Project");
    EXPECT_EQ(takeMessages(), QStringList{kChanged.arg(shared)});
    EXPECT_EQ(Stored(shared, "ProjectName"), "Theirs");

    // Save As writes this project under another name and leaves the other window's file.
    recorder.answers.push_back(MessageAnswer::No);
    recorder.files.push_back({mine});
    menu("Save Project");
    EXPECT_EQ(takeMessages(), QStringList{kChanged.arg(shared)});
    EXPECT_EQ(Stored(shared, "ProjectName"), "Theirs");
    EXPECT_EQ(Stored(mine, "ProjectSite"), "Harbour road 4");
    EXPECT_EQ(dlg->Project().m_szFilePath, mine);

    // Before Open drops the project it offers it for saving; the page's save asks too, and
    // Overwrite writes this project over the other window's.
    SaveFromAnotherWindow(mine, QStringLiteral("Theirs"));
    walker->type(field("SurName"), QStringLiteral("Ada"));
    recorder.answers.push_back(MessageAnswer::Yes); // save first
    recorder.answers.push_back(MessageAnswer::Yes); // overwrite
    recorder.files.push_back({});                   // then no file is opened
    menu("Open Project");
    EXPECT_EQ(takeMessages(),
              QStringList({"The current project have't been saved,save?", kChanged.arg(mine)}));
    EXPECT_EQ(Stored(mine, "ProjectName"), "Ours");
    EXPECT_EQ(Stored(mine, "m_szSurName"), "Ada");

    // The file is this window's again: the next save asks nothing.
    walker->type(field("JobTitle"), QStringLiteral("Engineer"));
    menu("Save Project");
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_EQ(Stored(mine, "m_szJobTitle"), "Engineer");
}

// Escape and Close offer the typed address for saving: Cancel stays, No ends and drops it, Yes
// saves it and ends; with everything on disk Close asks nothing.
TEST_F(SaveQuestionsWalk, TheExitQuestionSaysWhatItsAnswersDo)
{
    const QString path = folder.file(QStringLiteral("exit.csp"));
    newProjectSavedAs(QStringLiteral("Exit"), path);
    const QString saved = Stored(path, "ProjectSite");
    ASSERT_NE(saved, "Quay 7");
    walker->type(field("Address"), QStringLiteral("Quay 7"));

    recorder.answers.push_back(MessageAnswer::Cancel);
    walker->key(Qt::Key_Escape);
    EXPECT_EQ(takeMessages(), QStringList{kExit});
    EXPECT_TRUE(dlg->isVisible());

    recorder.answers.push_back(MessageAnswer::No);
    menu("Close");
    EXPECT_EQ(takeMessages(), QStringList{kExit});
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(Stored(path, "ProjectSite"), saved);

    reopen(path);
    walker->click(button(CVantroDlg::kProjectButton));
    walker->type(field("Address"), QStringLiteral("Quay 7"));
    recorder.answers.push_back(MessageAnswer::Yes);
    menu("Close");
    EXPECT_EQ(takeMessages(), QStringList{kExit});
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(Stored(path, "ProjectSite"), "Quay 7");

    reopen(path);
    menu("Close");
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_FALSE(dlg->isVisible());
}

// A saved project only looked at, its results and then the completion page, has nothing to save
// whether page changes save it (Save Manual) or nothing but the user does (Save Auto without its
// timer): Close asks nothing.
TEST_F(SaveQuestionsWalk, ClosingAProjectOnlyLookedAtAsksNothing)
{
    for (const char* style : {"SaveManual", "SaveAuto"}) {
        SCOPED_TRACE(style);
        const QString path = folder.file(QString::fromLatin1(style) + QStringLiteral(".csp"));
        ASSERT_TRUE(QFile::copy(folder.file(QStringLiteral("samples/office.csp")), path));
        reopen(path);
        ASSERT_EQ(dlg->Step(), kStepResult);
        chooseSaveStyle(style);
        ASSERT_EQ(dlg->SaveAuto(), 0);
        next();
        ASSERT_EQ(dlg->Step(), kStepComplete);
        menu("Close");
        EXPECT_EQ(takeMessages(), QStringList());
        EXPECT_FALSE(dlg->isVisible());
    }
}

// A project file the user may not write is never written over: the saves after edits tell it
// once, Save each time, with the path; the file stays as it was and nothing is left beside it.
TEST_F(SaveQuestionsWalk, AReadOnlyProjectStaysAsItWas)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("projects")));
    const QString path = folder.file(QStringLiteral("projects/guarded.csp"));
    newProjectSavedAs(QStringLiteral("Guarded"), path);
    chooseSaveStyle("SaveManual"); // saved at every page change
    ASSERT_EQ(dlg->SaveStyle(), 1);
    const QByteArray before = Bytes(path);
    const QString refused = QStringLiteral("File save failed\n") + path;

    NoWriteRight readOnly(path);
    if (!readOnly.taken())
        GTEST_SKIP() << readOnly.reason().toStdString();
    walker->type(field("Address"), QStringLiteral("Harbour road 4"));
    next(); // leaving the page saves the edit
    ASSERT_EQ(dlg->Step(), kStepLoad);
    EXPECT_EQ(takeMessages(), QStringList{refused});
    walker->click(button(CVantroDlg::kProjectButton));
    walker->type(field("SurName"), QStringLiteral("Ada"));
    next();
    EXPECT_EQ(takeMessages(), QStringList()) << "told once";
    menu("Save Project");
    EXPECT_EQ(takeMessages(), QStringList{refused});
    EXPECT_EQ(Bytes(path), before);
    // Beside it only the lock of the window that holds it open.
    EXPECT_EQ(QDir(folder.file(QStringLiteral("projects")))
                  .entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QFileInfo(CProjectLock::LockPath(path)).fileName(), "guarded.csp"}));
    EXPECT_EQ(dlg->Project().m_szFilePath, path);
}

// Another process holds the commit lock of the project's folder (a window stopped inside its
// save, or anyone's `flock`): Save comes back within a few seconds and says the folder is busy,
// the file as it was. The saves at page changes hold the window a moment at most; the second in
// a row says since when the project is not saved, once. Once the lock is let go, the next page
// change saves.
TEST_F(SaveQuestionsWalk, ASaveIntoAFolderAnotherProcessHoldsSaysItIsBusy)
{
    const QString path = folder.file(QStringLiteral("held.csp"));
    newProjectSavedAs(QStringLiteral("Held"), path);
    chooseSaveStyle("SaveManual");
    const QString since =
        QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // An edit on the project page, then NEXT: a page change, which saves, waiting for the lock
    // no longer than 0.2 s.
    const auto editAndGoOn = [&](const char* field, const QString& text) {
        if (dlg->Step() != kStepProject)
            walker->click(button(CVantroDlg::kProjectButton));
        walker->type(this->field(field), text);
        const int tries = LocksFoundHeld();
        next();
        EXPECT_EQ(dlg->Step(), kStepLoad);
        EXPECT_LE(LocksFoundHeld() - tries,
                  std::chrono::milliseconds(200) / CCommitLock::kPoll + 1);
    };
    {
        const HoldingChild holder = CommitLockHolder(folder.path(), LOCK_EX);
        ASSERT_TRUE(holder.Holds());
        walker->type(field("Address"), QStringLiteral("Harbour road 4"));
        const auto start = std::chrono::steady_clock::now();
        menu("Save Project");
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * CCommitLock::kWait);
        EXPECT_EQ(
            takeMessages(),
            QStringList{QStringLiteral("The folder of this file is busy with another save:\n%1\n"
                                       "Nothing was written. Try again in a moment, or save the "
                                       "project with Save As in another folder.")
                            .arg(path)});

        editAndGoOn("SurName", QStringLiteral("Ada"));
        EXPECT_EQ(takeMessages(), QStringList()) << "one page change not saved is no news yet";
        editAndGoOn("JobTitle", QStringLiteral("Engineer"));
        EXPECT_EQ(
            takeMessages(),
            QStringList{QStringLiteral("The folder of this project's file is busy with another "
                                       "save:\n%1\nThe project has not been saved since "
                                       "%2.\nThe automatic saves keep trying. To save the "
                                       "project in another folder, use Save As.")
                            .arg(path, since)});
        editAndGoOn("SurName", QStringLiteral("Ada Lovelace"));
        EXPECT_EQ(takeMessages(), QStringList()) << "told once";
        EXPECT_EQ(Stored(path, "ProjectSite"), QString());
    }
    editAndGoOn("JobTitle", QStringLiteral("Chief engineer"));
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_EQ(Stored(path, "ProjectSite"), "Harbour road 4");
    EXPECT_EQ(Stored(path, "m_szSurName"), "Ada Lovelace");
    EXPECT_EQ(Stored(path, "m_szJobTitle"), "Chief engineer");
}

} // namespace
