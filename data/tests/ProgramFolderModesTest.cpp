#include "core/base/AppPaths.h"
#include "core/base/ResultsFolder.h"
#include "core/base/ShippedFile.h"
#include "core/base/tests/FileBytes.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace {

// A template of each folder the build ships templates in, put into a program folder of its own
// by the build's rule for the program folder's files (everything below shipped/).
const char* const kShipped[] = {"result/Calculate And Selection Result.dotx", "style/Html.dat",
                                "Quotation.xlsx"};
const char kProject[] = R"(cmake_minimum_required(VERSION 3.25)
project(Templates NONE)
set(VANTRO_PROGRAM_DIR "${CMAKE_BINARY_DIR}/bin")
include(cmake/Vantro.cmake)
add_custom_target(program_folder ALL)
file(GLOB_RECURSE files RELATIVE "${CMAKE_SOURCE_DIR}/shipped" "${CMAKE_SOURCE_DIR}/shipped/*")
foreach(file ${files})
  vantro_program_copy("${CMAKE_SOURCE_DIR}/shipped/${file}" "${file}")
endforeach()
)";

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                    : mode_t(-1);
}

} // namespace

// Built by a user whose umask lets the group write (002), result\ and what the build ships
// there, like every folder and template it makes, have the modes the programs give their own
// folders and files: the first window takes result\ itself, and every template is read.
TEST(ProgramFolderBuild, UnderAGroupWritableUmaskTheFoldersAreTheUsersAlone)
{
    QTemporaryDir work;
    const QDir source(work.filePath(QStringLiteral("source")));
    ASSERT_TRUE(source.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(Put(source.filePath(QStringLiteral("CMakeLists.txt")), kProject));
    ASSERT_TRUE(QFile::link(QDir(SourceDir()).filePath(QStringLiteral("cmake")),
                            source.filePath(QStringLiteral("cmake"))));
    // As a checkout made under that umask has them.
    for (const char* file : kShipped) {
        const QString shipped = source.filePath(QStringLiteral("shipped/") + QLatin1String(file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(shipped).path()));
        ASSERT_TRUE(QFile::copy(QDir(BuiltProgramDir()).filePath(QLatin1String(file)), shipped));
        ASSERT_TRUE(QFile::setPermissions(shipped, QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ReadGroup | QFile::WriteGroup |
                                                       QFile::ReadOther));
    }
    QProcess build;
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.setWorkingDirectory(work.path());
    build.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("umask 002 && cmake -S source -B build -G Ninja && "
                                              "cmake --build build")});
    ASSERT_TRUE(build.waitForFinished(120000))
        << "the build of the templates did not end within 2 minutes";
    ASSERT_EQ(build.exitCode(), 0) << build.readAll().toStdString();

    const QString program = work.filePath(QStringLiteral("build/bin"));
    QStringList wrongModes;
    QStringList refused;
    int templates = 0;
    EXPECT_EQ(ModeOf(program), 0755u);
    QDirIterator made(program, QDir::AllEntries | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (made.hasNext()) {
        const QString path = made.next();
        const bool folder = made.fileInfo().isDir();
        if (ModeOf(path) != (folder ? 0755u : 0644u))
            wrongModes << path;
        if (folder)
            continue;
        ++templates;
        if (CShippedFile(path).Refused())
            refused << path;
    }
    EXPECT_EQ(templates, int(std::size(kShipped)));
    EXPECT_EQ(wrongModes, QStringList());
    EXPECT_EQ(refused, QStringList());

    SetAppDirectory(program);
    EXPECT_EQ(CResultsClaim().Label(), QStringLiteral("result"));
    SetAppDirectory(QString());
}
