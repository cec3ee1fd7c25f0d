#include "brenvi/Scramble.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Scramble, EachByteByItsPositionInTheFile)
{
    // The byte's position p, counted over the whole file: first ^ (key + p) mod 256, then
    // ^ p mod 256 (library) or ^ (p / 2) mod 256 (weather data). Worked by hand for zero
    // bytes with the keys 0x6B and 0xC4.
    struct Case
    {
        ScrambleRule rule;
        std::uint64_t position;
        unsigned char scrambled;
    };
    const Case cases[] = {
        {ScrambleRule::Library, 0, 0x6B},   // 0x6B ^ 0
        {ScrambleRule::Library, 1, 0x6D},   // 0x6C ^ 0x01
        {ScrambleRule::Library, 255, 0x95}, // (0x6B + 0xFF) = 0x6A, ^ 0xFF
        {ScrambleRule::Library, 256, 0x6B}, // the counter wraps to 0 in its low byte
        {ScrambleRule::Weather, 0, 0xC4},   // 0xC4 ^ 0
        {ScrambleRule::Weather, 1, 0xC5},   // 0xC5 ^ 0: positions 0 and 1 share 0
        {ScrambleRule::Weather, 2, 0xC7},   // 0xC6 ^ 1
        {ScrambleRule::Weather, 3, 0xC6},   // 0xC7 ^ 1
        {ScrambleRule::Weather, 255, 0xBC}, // 0xC3 ^ 0x7F
    };
    for (const Case& c : cases) {
        unsigned char byte = 0;
        ScrambleBytes(&byte, 1, c.position, c.rule);
        EXPECT_EQ(int(byte), int(c.scrambled)) << int(c.rule) << " at " << c.position;
        ScrambleBytes(&byte, 1, c.position, c.rule);
        EXPECT_EQ(byte, 0) << "the same rule undoes it";
    }
}

TEST(Scramble, FilesAcrossBlockBoundaries)
{
    QTemporaryDir dir;
    const auto path = [&](const char* name) {
        return dir.filePath(name).toStdString();
    };
    QByteArray data(600, '\0'); // more than two blocks of 255 bytes
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(data);
    plain.close();

    for (const ScrambleRule rule : {ScrambleRule::Library, ScrambleRule::Weather}) {
        ASSERT_TRUE(ScrambleFile(path("plain"), path("scrambled"), rule));
        QFile scrambled(dir.filePath("scrambled"));
        ASSERT_TRUE(scrambled.open(QIODevice::ReadOnly));
        const QByteArray bytes = scrambled.readAll();
        ASSERT_EQ(bytes.size(), data.size());
        QByteArray expected = data;
        ScrambleBytes(reinterpret_cast<unsigned char*>(expected.data()), size_t(expected.size()), 0,
                      rule);
        EXPECT_EQ(bytes, expected) << "the counter runs on from one block into the next";
        ASSERT_TRUE(ScrambleFile(path("scrambled"), path("back"), rule));
        QFile back(dir.filePath("back"));
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        EXPECT_EQ(back.readAll(), data);
    }

    QFile empty(dir.filePath("empty"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    ASSERT_TRUE(ScrambleFile(path("empty"), path("out"), ScrambleRule::Library));
    EXPECT_EQ(QFile(dir.filePath("out")).size(), 0);
    EXPECT_FALSE(ScrambleFile(path("missing"), path("out"), ScrambleRule::Library));
    EXPECT_FALSE(ScrambleFile(path("plain"), path("no folder/out"), ScrambleRule::Library));
}
