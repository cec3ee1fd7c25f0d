/*
 * Checks the text helpers that split, strip a suffix, compare and read numbers out of labels. The
 * tables of cases run in loops of EXPECT checks, so a wrong case is reported with its text and the
 * rest still run.
 */
#include "core/base/Texts.h"

#include "core/base/tests/PrintQString.h"

#include <gtest/gtest.h>

TEST(Texts, SplitStringDropsEmptyPieces)
{
    struct Case
    {
        const char* text;
        const char* separator;
        QStringList want;
    };
    // Separators in a row or at an end leave no empty pieces, spaces round a piece stay, and an
    // empty separator leaves the text whole.
    const Case cases[] = {
        {"a,,b,", ",", {"a", "b"}},
        {",a", ",", {"a"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"abc", ",", {"abc"}},
        {"2.8/2.5/2.2", "/", {"2.8", "2.5", "2.2"}},
        {"Total pipe length:12.5m", ":", {"Total pipe length", "12.5m"}},
        {"1 branch = 0.5m", "=", {"1 branch ", " 0.5m"}},
        {"ab", "", {"ab"}},
    };
    for (const Case& c : cases) {
        // The list starts filled, so a SplitString that only appended to it would fail.
        QStringList pieces{"left over"};
        SplitString(pieces, QString::fromUtf8(c.text), QString::fromUtf8(c.separator));
        EXPECT_EQ(pieces, c.want) << c.text;
    }
}

TEST(Texts, SplitInThreeKeepsOutputsWithoutPiece)
{
    struct Case
    {
        const char* text;
        QStringList want; // the three outputs, each starting as "old"
    };
    // An empty piece holds no place: 1//3 gives 1 and 3 to the first two outputs and leaves the
    // third as it was.
    const Case cases[] = {
        {"1/2/3", {"1", "2", "3"}},   {"1/2", {"1", "2", "old"}},  {"", {"old", "old", "old"}},
        {"1/2/3/4", {"1", "2", "3"}}, {"1//3", {"1", "3", "old"}},
    };
    for (const Case& c : cases) {
        QString a = "old", b = "old", d = "old";
        SplitInThree(a, b, d, QString::fromUtf8(c.text), "/");
        EXPECT_EQ((QStringList{a, b, d}), c.want) << c.text;
    }
}

TEST(Texts, StripCombinationSuffix)
{
    struct Case
    {
        const char* model;
        const char* want;
    };
    // The space or underscore before the word stays. A model that begins with the word comes back
    // unchanged, even where it ends with it too.
    const Case cases[] = {
        {"VRF-OUT COMBINATION", "VRF-OUT "},
        {"VRF-OUT Combination", "VRF-OUT "},
        {"VRF_COMBINATION", "VRF_"},
        {"COMBINATION Combination", "COMBINATION Combination"},
        {"Combination", "Combination"},
        {"A Combination B COMBINATION", "A Combination B "},
        {"VRF-OUT", "VRF-OUT"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripCombinationSuffix(QString::fromUtf8(c.model)), QString::fromUtf8(c.want))
            << c.model;
}

TEST(Texts, ComparisonsAndSmallConversions)
{
    EXPECT_TRUE(StringInArray("b", {"a", "b"}));
    EXPECT_FALSE(StringInArray("B", {"a", "b"}));
    EXPECT_FALSE(StringInArray("", {}));
    EXPECT_TRUE(EqualsNoCase("GuangZhou", "GUANGZHOU"));
    EXPECT_TRUE(EqualsNoCase("", ""));
    EXPECT_FALSE(EqualsNoCase("China", "Chin"));

    EXPECT_EQ(FormatKwFromW("2800"), "2.8");
    EXPECT_EQ(FormatKwFromW("12345 W"), "12.3");
    EXPECT_EQ(FormatKwFromW("n/a"), "0.0");

    // The literal is in two parts because a hex escape takes in the hex digits that follow it: in
    // one part, the 12 would join the a6.
    EXPECT_EQ(ToNarrowString(QString::fromUtf8("Φ12.7")), QByteArray("\xce\xa6"
                                                                     "12.7"));
    const QString longPath(300, QLatin1Char('x'));
    EXPECT_EQ(ToNarrowString(longPath).size(), 300); // never cut
}

TEST(Texts, ParseNumberAfterFirstChar)
{
    struct Case
    {
        const char* text;
        double want;
    };
    // The signs in front are look-alike Greek, Latin and Cyrillic letters. A text that starts with
    // a digit or a point keeps its first character, so 12.7 does not become 2.7.
    const Case cases[] = {
        {"Φ12.7", 12.7}, {"Ø15.88", 15.88}, {"Ф6.35", 6.35}, {"Φ", 0},
        {"", 0},         {"Φabc", 0},       {"12.7", 12.7},  {".5", 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumberAfterFirstChar(QString::fromUtf8(c.text)), c.want) << c.text;
}
