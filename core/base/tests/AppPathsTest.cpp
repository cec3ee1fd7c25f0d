#include "core/base/AppPaths.h"

#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(AppPaths, AppDirectoryHasNoTrailingSeparator)
{
    TempProgramFolder folder;
    EXPECT_FALSE(GetAppDirectory().endsWith('/'));
    EXPECT_EQ(GetAppDirectory(), QDir::cleanPath(folder.path()));
}

TEST(AppPaths, ComponentsMatchWithoutRegardToCase)
{
    TempProgramFolder folder;
    const QString image =
        ResolveAppPath(QStringLiteral("result\\image\\System0.emf"), PathUse::Write);
    EXPECT_EQ(image, folder.path() + "/result/image/System0.emf");
    EXPECT_TRUE(QDir(folder.path() + "/result/image").exists());

    // A second writer spelling the folder otherwise lands in the same folder.
    const QString page = ResolveAppPath(QStringLiteral("RESULT\\result.htm"), PathUse::Write);
    EXPECT_EQ(page, folder.path() + "/result/result.htm");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"result"});

    QFile f(folder.path() + "/Price.mdb");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(ResolveAppPath(QStringLiteral("price.mdb")), folder.path() + "/Price.mdb");
}

TEST(AppPaths, ReadingCreatesNothing)
{
    TempProgramFolder folder;
    EXPECT_EQ(ResolveAppPath(QStringLiteral("Help_English\\x.mht")),
              folder.path() + "/Help_English/x.mht");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"settings.ini"})); // as the folder was made
}

TEST(AppPaths, FileNameOfEitherSeparator)
{
    EXPECT_EQ(FileNameOfPath(QStringLiteral("a\\b/c.emf")), "c.emf");
    EXPECT_EQ(FileNameOfPath(QStringLiteral("c.emf")), "c.emf");
}

// A path given whole below the program folder is looked up only below it, and ends where the
// same path given from the program folder ends; a path elsewhere is looked up from its root.
TEST(AppPaths, OnlyWhatLiesBelowTheProgramFolderIsLookedUp)
{
    TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Bmp"));
    QFile picture(folder.path() + "/Bmp/Wall.bmp");
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    const QString program = GetAppDirectory();
    const QString root = QDir::rootPath();
    const int depth = program.split('/', Qt::SkipEmptyParts).size();
    struct Case
    {
        QString path;
        QString resolved;
        int lookups;
    };
    for (const Case& c : {
             Case{program + "/bmp/wall.bmp", program + "/Bmp/Wall.bmp", 2},
             Case{"bmp\\WALL.BMP", program + "/Bmp/Wall.bmp", 2},
             Case{program + "/bmp/none.bmp", program + "/Bmp/none.bmp", 2},
             Case{program + "x/bmp", program + "x/bmp", depth},
             Case{root + "tmp", root + "tmp", 1},
         }) {
        SCOPED_TRACE(c.path.toStdString());
        const int before = AppPathLookups();
        EXPECT_EQ(ResolveAppPath(c.path), c.resolved);
        EXPECT_EQ(AppPathLookups() - before, c.lookups);
    }
}

// A file the program writes itself: its folder is found without regard to case, or made as
// spelled, and looked up on disk a component at a time; the name is the program's own, what
// else the folder holds.
TEST(AppPaths, AFileToWriteIsLookedUpByItsFolderAlone)
{
    TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Result/Image"));
    for (const char* other : {"Result/Image/SYSTEM0.EMF", "Result/Image/System1.emf"}) {
        QFile file(folder.file(other));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case
    {
        const char* folder;
        const char* name;
        QString path;
    };
    for (const Case& c : {
             Case{"result\\image", "System0.emf", folder.path() + "/Result/Image/System0.emf"},
             Case{"RESULT\\IMAGE", "System1.emf", folder.path() + "/Result/Image/System1.emf"},
             Case{"result\\drawings", "System0.emf",
                  folder.path() + "/Result/drawings/System0.emf"},
         }) {
        SCOPED_TRACE(c.folder);
        const int before = AppPathLookups();
        EXPECT_EQ(FileToWriteBelow(folder.path(), QString::fromLatin1(c.folder),
                                   QString::fromLatin1(c.name)),
                  c.path);
        EXPECT_EQ(AppPathLookups() - before, 2);
        EXPECT_TRUE(QDir(QFileInfo(c.path).path()).exists());
    }
}
