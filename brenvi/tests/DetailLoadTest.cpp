#include "brenvi/DetailLoad.h"

#include "brenvi/PrivateFolder.h"
#include "brenvi/Scramble.h"
#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kHours = 8760;
constexpr int kSummerDesignHour = 200 * 24 + 15; // 20 July, 3 p.m.
constexpr int kWinterDesignHour = 18 * 24 + 5;   // 19 January, 5 a.m.

// A program folder with the delivered uw.dat and ut.dat, and a temporary folder of the
// test's own (TMPDIR), so that whatever a call leaves behind shows.
class DetailLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {kScrambledLibraryName, kScrambledWeatherName})
            ASSERT_TRUE(
                QFile::copy(BuiltProgramDir() + QLatin1Char('/') + QLatin1String(name), file(name)))
                << name;
        for (const auto& [name, dir] : places()) {
            m_oldPlaces.try_emplace(name, qgetenv(name));
            qputenv(name, dir->path().toUtf8());
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : m_oldPlaces)
            qputenv(name, value);
    }

    QString file(const char* name) const { return m_program.filePath(QLatin1String(name)); }
    QByteArray folder() const { return QFile::encodeName(m_program.path()); }
    // Everything in the places a private folder may be made.
    QStringList leftInTemp() const
    {
        QStringList left;
        for (const auto& [name, dir] : places())
            left += QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        return left;
    }
    // Writes the scrambled form of the bytes as the program folder's file.
    void writeScrambled(const char* name, const QByteArray& bytes, ScrambleRule rule)
    {
        QFile plain(m_temp.filePath(QStringLiteral("plain")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write(bytes);
        plain.close();
        QFile::remove(file(name));
        ASSERT_TRUE(ScrambleFile(plain.fileName().toStdString(), file(name).toStdString(), rule));
        plain.remove();
    }

    std::vector<std::pair<const char*, const QTemporaryDir*>> places() const
    {
        return {{"TMPDIR", &m_temp}, {"XDG_RUNTIME_DIR", &m_runtime}, {"XDG_CACHE_HOME", &m_cache}};
    }

    QTemporaryDir m_program;
    QTemporaryDir m_temp;
    QTemporaryDir m_runtime;
    QTemporaryDir m_cache;
    std::map<const char*, QByteArray> m_oldPlaces;
};

DetailLoadInput Design(float longitude, float summer, float winter)
{
    return {longitude, summer, winter, 26.0f, 26.0f, 20000.0f, -15000.0f};
}

} // namespace

// Three climates of the catalogue, rooms at 26 °C: cooling from 22 °C, heating below 16 °C.
// The expected hours follow the cities' climate normals: Guangzhou is above 22 °C from April
// to November and below 16 °C only on winter nights and cold spells; Shanghai cools from May
// to October and heats from November to April; Harbin cools only on summer days and heats
// seven months and more.
TEST_F(DetailLoadTest, ThreeClimatesPeakAtTheirDesignHours)
{
    struct Case
    {
        const char* city;
        float longitude, summer, winter;
        int coolingFrom, coolingTo; // hours with a cooling load
        int heatingFrom, heatingTo; // hours with a heating load
    };
    const Case cases[] = {
        {"GuangZhou (hot, humid)", 113.3f, 34.2f, 5.2f, 3000, 4500, 1500, 3000},
        {"ShangHai (temperate)", 121.4f, 34.4f, -2.2f, 2500, 3700, 3500, 5000},
        {"HaErBin (cold)", 126.8f, 30.7f, -27.1f, 700, 1800, 5500, 7000},
    };
    const QString before = QDir::currentPath();
    for (const Case& c : cases) {
        std::vector<float> loads(kHours, 0.0f);
        ASSERT_EQ(DetailLoad(folder().constData(), "", Design(c.longitude, c.summer, c.winter),
                             loads.data()),
                  kBrenviDone)
            << c.city;
        const auto peak = std::max_element(loads.begin(), loads.end());
        const auto lowest = std::min_element(loads.begin(), loads.end());
        EXPECT_FLOAT_EQ(*peak, 20000.0f) << c.city;
        EXPECT_FLOAT_EQ(loads[kSummerDesignHour], 20000.0f) << c.city;
        EXPECT_FLOAT_EQ(*lowest, -15000.0f) << c.city;
        EXPECT_FLOAT_EQ(loads[kWinterDesignHour], -15000.0f) << c.city;
        const auto cooling =
            std::count_if(loads.begin(), loads.end(), [](float l) { return l > 0; });
        const auto heating =
            std::count_if(loads.begin(), loads.end(), [](float l) { return l < 0; });
        EXPECT_GE(cooling, c.coolingFrom) << c.city;
        EXPECT_LE(cooling, c.coolingTo) << c.city;
        EXPECT_GE(heating, c.heatingFrom) << c.city;
        EXPECT_LE(heating, c.heatingTo) << c.city;
        EXPECT_GE(kHours - cooling - heating, 800) << c.city << ": mild hours need neither";
    }
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(leftInTemp().isEmpty()) << leftInTemp().join(' ').toStdString();
}

TEST_F(DetailLoadTest, FailuresAreToldAndLeaveNothingBehind)
{
    const QByteArray brenvi = [] {
        QFile f(BuiltProgramDir() + QStringLiteral("/libBrenvi.so"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(brenvi.isEmpty());
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        DetailLoadInput input;
        BrenviStatus status;
    };
    const DetailLoadInput shanghai = Design(121.4f, 34.4f, -2.2f);
    const Case cases[] = {
        {"no uw.dat", [&] { QFile::remove(file("uw.dat")); }, shanghai, kBrenviLibraryUnreadable},
        {"an empty uw.dat", [&] { writeScrambled("uw.dat", {}, ScrambleRule::Library); }, shanghai,
         kBrenviLibraryUnusable},
        {"uw.dat scrambled with the wrong rule",
         [&] { writeScrambled("uw.dat", brenvi, ScrambleRule::Weather); }, shanghai,
         kBrenviLibraryUnusable},
        {"a library without the entry",
         [&] { writeScrambled("uw.dat", brenvi, ScrambleRule::Library); }, shanghai,
         kBrenviEntryMissing},
        {"no ut.dat", [&] { QFile::remove(file("ut.dat")); }, shanghai, kBrenviWeatherUnreadable},
        {"damaged weather data",
         [&] {
             writeScrambled("ut.dat", "CWD1\nShangHai;121.4;34.4;-2.2;1;2\n",
                            ScrambleRule::Weather);
         },
         shanghai, kBrenviCalculationFailed},
        {"summer no warmer than winter", [] {}, Design(121.4f, -2.2f, 34.4f),
         kBrenviCalculationFailed},
        {"a design value that is no number", [] {}, Design(121.4f, 34.4f, NAN),
         kBrenviDesignOutOfRange},
        {"a longitude of 1000", [] {}, Design(1000.0f, 34.4f, -2.2f), kBrenviDesignOutOfRange},
        {"a longitude west of -180", [] {}, Design(-180.5f, 34.4f, -2.2f), kBrenviDesignOutOfRange},
        {"a summer hotter than ever measured", [] {}, Design(121.4f, 61.0f, -2.2f),
         kBrenviDesignOutOfRange},
        {"a winter colder than ever measured", [] {}, Design(121.4f, 34.4f, -91.0f),
         kBrenviDesignOutOfRange},
        {"a room below freezing",
         [] {},
         {121.4f, 34.4f, -2.2f, 26.0f, -1.0f, 20000.0f, -15000.0f},
         kBrenviDesignOutOfRange},
        {"a room above 50 °C",
         [] {},
         {121.4f, 34.4f, -2.2f, 51.0f, 26.0f, 20000.0f, -15000.0f},
         kBrenviDesignOutOfRange},
        {"no place for a private folder",
         [&] {
             qputenv("TMPDIR", m_temp.filePath(QStringLiteral("gone")).toUtf8());
             qputenv("XDG_RUNTIME_DIR", m_runtime.filePath(QStringLiteral("gone")).toUtf8());
             QFile file(m_program.filePath(QStringLiteral("file")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             qputenv("XDG_CACHE_HOME", (file.fileName() + QStringLiteral("/cache")).toUtf8());
         },
         shanghai, kBrenviNoPrivateFolder},
        {"a cooling load beyond any building",
         [] {},
         {121.4f, 34.4f, -2.2f, 26.0f, 26.0f, 3e38f, -15000.0f},
         kBrenviLoadsOutOfRange},
        {"a heating load beyond any building",
         [] {},
         {121.4f, 34.4f, -2.2f, 26.0f, 26.0f, 20000.0f, -3e38f},
         kBrenviLoadsOutOfRange},
        {"cooling and heating loads with swapped signs",
         [] {},
         {121.4f, 34.4f, -2.2f, 26.0f, 26.0f, -20000.0f, 15000.0f},
         kBrenviLoadsOutOfRange},
        {"a heating load of the cooling's sign",
         [] {},
         {121.4f, 34.4f, -2.2f, 26.0f, 26.0f, 20000.0f, 15000.0f},
         kBrenviLoadsOutOfRange},
        {"a cooling load that is no number",
         [] {},
         {121.4f, 34.4f, -2.2f, 26.0f, 26.0f, NAN, -15000.0f},
         kBrenviLoadsOutOfRange},
    };
    for (const Case& c : cases) {
        QDir(m_program.path()).removeRecursively();
        QDir().mkpath(m_program.path());
        SetUp();
        c.arrange();
        std::vector<float> loads(kHours, 123.0f);
        EXPECT_EQ(DetailLoad(folder().constData(), "", c.input, loads.data()), c.status) << c.what;
        EXPECT_EQ(std::count(loads.begin(), loads.end(), 123.0f), kHours)
            << c.what << ": the loads are untouched";
        EXPECT_TRUE(leftInTemp().isEmpty()) << c.what;
        TearDown();
    }
    std::vector<float> loads(kHours);
    EXPECT_EQ(DetailLoad(folder().constData(), "", shanghai, nullptr), kBrenviBadArguments);
    // Only the folder named in full: an empty or relative name would read the current folder's
    // files, which here are the program folder's.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_program.path()));
    const QByteArray missing = QFile::encodeName(m_program.filePath(QStringLiteral("gone")));
    const QByteArray aFile = QFile::encodeName(file("uw.dat"));
    for (const char* name : {static_cast<const char*>(nullptr), "", ".", "./", missing.constData(),
                             aFile.constData()}) {
        std::fill(loads.begin(), loads.end(), 123.0f);
        EXPECT_EQ(DetailLoad(name, "", shanghai, loads.data()), kBrenviBadArguments)
            << (name ? name : "none");
        EXPECT_EQ(std::count(loads.begin(), loads.end(), 123.0f), kHours);
    }
    QDir::setCurrent(before);
    EXPECT_TRUE(leftInTemp().isEmpty());
}

TEST_F(DetailLoadTest, CallsAtTheSameTimeShareNoFile)
{
    const DetailLoadInput designs[] = {Design(113.3f, 34.2f, 5.2f), Design(126.8f, 30.7f, -27.1f)};
    std::vector<float> alone[2], together[2];
    for (int i = 0; i < 2; ++i) {
        alone[i].resize(kHours);
        together[i].resize(kHours);
        ASSERT_EQ(DetailLoad(folder().constData(), "", designs[i], alone[i].data()), kBrenviDone);
    }
    BrenviStatus status[2] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 20 && status[i] == kBrenviDone; ++round)
                status[i] = DetailLoad(folder().constData(), "", designs[i], together[i].data());
        });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(status[i], kBrenviDone);
        EXPECT_EQ(together[i], alone[i]);
    }
    EXPECT_TRUE(leftInTemp().isEmpty());
}

TEST_F(DetailLoadTest, PrivateFoldersAreTheUsersOwnAndGoWithTheirFiles)
{
    std::filesystem::path first;
    {
        const PrivateFolder a, b;
        ASSERT_TRUE(a.ok());
        ASSERT_TRUE(b.ok());
        EXPECT_NE(a.path(), b.path());
        EXPECT_EQ(a.path().parent_path(), std::filesystem::path(m_temp.path().toStdString()));
        struct stat info
        {};
        ASSERT_EQ(stat(a.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        QFile inside(QString::fromStdString((a.path() / "xy.dat").string()));
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
        first = a.path();
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_TRUE(leftInTemp().isEmpty());
}

// The unpacked library is gone from the private folder before its entry runs, while the
// weather data it reads stays; a call that never ends cleanly leaves no library behind.
TEST_F(DetailLoadTest, TheUnpackedLibraryGoesAsSoonAsItIsLoaded)
{
    QFile fake(QStringLiteral(FAKE_HOURLY));
    ASSERT_TRUE(fake.open(QIODevice::ReadOnly));
    writeScrambled("uw.dat", fake.readAll(), ScrambleRule::Library);
    std::vector<float> loads(kHours, 0.0f);
    EXPECT_EQ(DetailLoad(folder().constData(), "", Design(121.4f, 34.4f, -2.2f), loads.data()),
              kBrenviDone);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), 1.0f), kHours);
    EXPECT_TRUE(leftInTemp().isEmpty());
}

// Folders of this user's calls that ended without cleaning up (kill -9) are swept when the
// next call makes its folder; a call still running (its folder locked as the call locks it),
// one just starting and anything else stay.
TEST_F(DetailLoadTest, StaleFoldersOfEndedCallsAreSwept)
{
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const std::filesystem::path temp = m_temp.path().toStdString();
    // A call that has run for an hour: made first, as its own making sweeps.
    const PrivateFolder running;
    ASSERT_TRUE(running.ok());
    std::filesystem::last_write_time(running.path(), hourAgo);
    const QString outside = m_program.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    QFile(outside + QStringLiteral("/keep.txt")).open(QIODevice::WriteOnly);
    struct Case
    {
        const char* name;
        bool stays;
        bool old;
    };
    const Case cases[] = {
        {"brenvi-killed", false, true},
        {"brenvi-starting", true, false},
        {"another-program", true, true},
    };
    for (const Case& c : cases) {
        const std::filesystem::path dir = temp / c.name;
        std::filesystem::create_directory(dir);
        QFile(QString::fromStdString((dir / "xy.dat").string())).open(QIODevice::WriteOnly);
        if (c.old)
            std::filesystem::last_write_time(dir, hourAgo);
    }
    ASSERT_TRUE(QFile::link(outside, m_temp.filePath(QStringLiteral("brenvi-link"))));
    {
        const PrivateFolder folder;
        ASSERT_TRUE(folder.ok());
        for (const Case& c : cases)
            EXPECT_EQ(std::filesystem::exists(temp / c.name), c.stays) << c.name;
        EXPECT_TRUE(std::filesystem::exists(running.path())) << "the running call's folder";
    }
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/keep.txt")));
}

// Where the temporary folder is mounted noexec, the library cannot be loaded from it: the
// call works in the user's cache folder instead, and leaves nothing in either. The mount is
// made in a child process of its own user and mount namespace.
TEST_F(DetailLoadTest, ANoexecTemporaryFolderIsPassedOver)
{
    enum : int
    {
        kNoNamespace = 100,
        kLeftBehind = 101,
    };
    const std::string temp = m_temp.path().toStdString();
    const std::string cache = m_cache.path().toStdString();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        auto write = [](const char* file, const std::string& text) {
            const int fd = open(file, O_WRONLY);
            const bool ok =
                fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
            if (fd >= 0)
                close(fd);
            return ok;
        };
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !write("/proc/self/setgroups", "deny") ||
            !write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
            !write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1") ||
            mount("none", temp.c_str(), "tmpfs", MS_NOEXEC, "mode=0700") != 0)
            _exit(kNoNamespace);
        unsetenv("XDG_RUNTIME_DIR");
        std::vector<float> loads(kHours, 0.0f);
        const BrenviStatus status =
            DetailLoad(folder().constData(), "", Design(121.4f, 34.4f, -2.2f), loads.data());
        if (status != kBrenviDone)
            _exit(status);
        _exit(std::filesystem::is_empty(temp) && std::filesystem::is_empty(cache) ? 0
                                                                                  : kLeftBehind);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoNamespace)
        GTEST_SKIP() << "no user and mount namespace to mount a noexec folder in";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
