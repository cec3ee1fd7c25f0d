#include "core/base/AppPaths.h"
#include "core/base/ResultsFolder.h"
#include "core/base/ShippedFile.h"
#include "core/base/tests/FileBytes.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"
#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A template of each folder the build ships templates in, put into a program folder of its own
// by the build's rule for the program folder's files (everything below shipped/), beside a
// settings file, a program and the library it loads, each by the build's rule for its kind.
const char* const kShipped[] = {"result/Calculate And Selection Result.dotx", "style/Html.dat",
                                "Quotation.xlsx"};
const char kProject[] = R"(cmake_minimum_required(VERSION 3.25)
project(Shipped CXX)
set(VANTRO_PROGRAM_DIR "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${VANTRO_PROGRAM_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${VANTRO_PROGRAM_DIR}")
include(cmake/Vantro.cmake)
add_custom_target(program_folder ALL)
add_custom_target(vantro_tests)
file(GLOB_RECURSE files RELATIVE "${CMAKE_SOURCE_DIR}/shipped" "${CMAKE_SOURCE_DIR}/shipped/*")
foreach(file ${files})
  vantro_program_copy("${CMAKE_SOURCE_DIR}/shipped/${file}" "${file}")
endforeach()
set(WORD shipped)
vantro_program_configure(settings.ini.in settings.ini)
vantro_shared_library(Probe SOURCES probe.cpp)
add_subdirectory(opener)
)";
const char kLibrary[] = R"(extern "C" __attribute__((visibility("default"))) int Shipped()
{
    return 7;
}
)";
// Loads the library it is given and returns what the library's function returns.
const char kOpener[] = R"(#include <dlfcn.h>
int main(int, char** argv)
{
    void* library = dlopen(argv[1], RTLD_NOW);
    auto* shipped = library ? reinterpret_cast<int (*)()>(dlsym(library, "Shipped")) : nullptr;
    return shipped ? shipped() : 1;
}
)";
// Every entry of the program folder as built, with the modes the programs give their own.
const QStringList kBuilt = {
    ". 0755",
    "Opener 0755",
    "Quotation.xlsx 0644",
    "libProbe.so 0755",
    "result 0755",
    "result/Calculate And Selection Result.dotx 0644",
    "settings.ini 0644",
    "style 0755",
    "style/Html.dat 0644",
};

mode_t ModeOf(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                    : mode_t(-1);
}

bool Chmod(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The folder and everything below it, each with its mode, as kBuilt lists them.
QStringList ModesBelow(const QString& folder)
{
    const QDir root(folder);
    const auto entry = [&](const QString& path) {
        return QStringLiteral("%1 %2")
            .arg(root.relativeFilePath(path))
            .arg(ModeOf(path), 4, 8, QLatin1Char('0'));
    };
    QStringList modes = {entry(folder)};
    QDirIterator below(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (below.hasNext())
        modes << entry(below.next());
    modes.sort();
    return modes;
}

} // namespace

// Built by a user whose umask lets the group write (002), or keeps everything to the user (077),
// from a checkout made under that umask, every file and folder of the program folder has the
// modes the programs give their own, whatever the modes of its sources: the first window takes
// result\ itself, every template is read, and another user reads the settings and runs the
// programs, which load the library.
TEST(ProgramFolderBuild, UnderAnyUmaskEveryFileHasTheProgramFoldersModes)
{
    struct Checkout
    {
        const char* umask;
        mode_t files; // as a checkout made under that umask has them
    };
    const Checkout checkouts[] = {{"002", 0664}, {"077", 0600}};
    const OtherUser other;
    const QString cannotRun = other.CannotWriteIn(QDir::tempPath());
    for (const Checkout& c : checkouts) {
        SCOPED_TRACE(c.umask);
        QTemporaryDir work;
        const QDir source(work.filePath(QStringLiteral("source")));
        const auto put = [&](const QString& name, const QByteArray& bytes) {
            const QString path = source.filePath(name);
            return QDir().mkpath(QFileInfo(path).path()) && Put(path, bytes) &&
                   Chmod(path, c.files);
        };
        ASSERT_TRUE(put(QStringLiteral("CMakeLists.txt"), kProject));
        ASSERT_TRUE(put(QStringLiteral("settings.ini.in"), "word=@WORD@\n"));
        ASSERT_TRUE(put(QStringLiteral("probe.cpp"), kLibrary));
        ASSERT_TRUE(put(QStringLiteral("opener/CMakeLists.txt"), "vantro_program(Opener)\n"));
        ASSERT_TRUE(put(QStringLiteral("opener/main.cpp"), kOpener));
        for (const char* file : kShipped)
            ASSERT_TRUE(put(QStringLiteral("shipped/") + QLatin1String(file),
                            ReadAll(QDir(BuiltProgramDir()).filePath(QLatin1String(file)))));
        ASSERT_TRUE(QFile::link(QDir(SourceDir()).filePath(QStringLiteral("cmake")),
                                source.filePath(QStringLiteral("cmake"))));
        QProcess build;
        build.setProcessChannelMode(QProcess::MergedChannels);
        build.setWorkingDirectory(work.path());
        build.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("umask %1 && cmake -S source -B build "
                                                          "-G Ninja && cmake --build build")
                                               .arg(QLatin1String(c.umask))});
        ASSERT_TRUE(build.waitForFinished(120000))
            << "the scratch build did not end within 2 minutes";
        ASSERT_EQ(build.exitCode(), 0) << build.readAll().toStdString();

        const QString program = work.filePath(QStringLiteral("build/bin"));
        EXPECT_EQ(ModesBelow(program), kBuilt);
        for (const char* file : kShipped)
            EXPECT_FALSE(CShippedFile(QDir(program).filePath(QLatin1String(file))).Refused())
                << file;
        SetAppDirectory(program);
        EXPECT_EQ(CResultsClaim().Label(), QStringLiteral("result"));
        SetAppDirectory(QString());

        if (!cannotRun.isEmpty())
            continue;
        // The folders above the program folder are the builder's to open to others.
        ASSERT_TRUE(Chmod(work.path(), 0755) &&
                    Chmod(work.filePath(QStringLiteral("build")), 0755));
        const QByteArray opener = QFile::encodeName(program + QStringLiteral("/Opener"));
        const QByteArray library = QFile::encodeName(program + QStringLiteral("/libProbe.so"));
        EXPECT_EQ(other.Run([&] {
            ::execl(opener.constData(), opener.constData(), library.constData(), nullptr);
            return 127;
        }),
                  7);
        const QString settings = program + QStringLiteral("/settings.ini");
        EXPECT_EQ(other.Run([&] { return ReadAll(settings) == "word=shipped\n" ? 0 : 1; }), 0);
    }
    if (!cannotRun.isEmpty())
        GTEST_SKIP() << "as another user: " << cannotRun.toStdString();
}
