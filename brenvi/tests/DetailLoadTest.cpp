#include "brenvi/DetailLoad.h"

#include "brenvi/PrivateFolder.h"
#include "brenvi/Scramble.h"
#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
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
        m_oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_temp.path().toUtf8());
    }
    void TearDown() override { qputenv("TMPDIR", m_oldTemp); }

    QString file(const char* name) const { return m_program.filePath(QLatin1String(name)); }
    QByteArray folder() const { return QFile::encodeName(m_program.path()); }
    QStringList leftInTemp() const
    {
        return QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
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

    QTemporaryDir m_program;
    QTemporaryDir m_temp;
    QByteArray m_oldTemp;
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
         kBrenviCalculationFailed},
        {"no temporary folder",
         [&] { qputenv("TMPDIR", m_temp.filePath(QStringLiteral("gone")).toUtf8()); }, shanghai,
         kBrenviNoPrivateFolder},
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
    EXPECT_EQ(DetailLoad(nullptr, "", shanghai, loads.data()), kBrenviBadArguments);
    EXPECT_EQ(DetailLoad(folder().constData(), "", shanghai, nullptr), kBrenviBadArguments);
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
