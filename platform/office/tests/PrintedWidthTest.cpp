// Printed widths against the advance widths in the fonts' own tables: Arial's, which Liberation
// Sans shares (2048 units an em), and Noto Sans CJK's (1000 units an em).
#include "platform/office/PrintedWidth.h"

#include <QFontInfo>
#include <QString>
#include <gtest/gtest.h>

namespace {

constexpr double kArial = 2048, kNoto = 1000; // units per em

} // namespace

TEST(PrintedWidth, AdvancesOfTheFontsEachScriptIsPrintedIn)
{
    ASSERT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), "Liberation Sans");
    ASSERT_EQ(QFontInfo(QFont(QStringLiteral("Noto Sans CJK SC"))).family(), "Noto Sans CJK SC");
    const office::PrintedFonts fonts(QStringLiteral("Arial"), QStringLiteral("Noto Sans CJK SC"));
    struct Case
    {
        const char* what;
        QString text;
        int halfPoints;
        double ems;
    } cases[] = {
        {"nothing", QString(), 20, 0},
        {"capitals", QStringLiteral("DB"), 20, (1479 + 1366) / kArial},
        {"the same at 14 pt", QStringLiteral("DB"), 28, (1479 + 1366) / kArial},
        // i 455, l 455, space 569, W 1933, m 1706.
        {"narrow and wide Latin letters", QStringLiteral("il Wm"), 20, 5118 / kArial},
        // Ш 1877, ш 1643, щ 1685, ы 1472, м 1408, ю 1536: far wider than Latin letters.
        {"Cyrillic", QStringLiteral("Шшщымю"), 20, 9621 / kArial},
        // Ö 1593, Ü 1479, Œ 2048, ß 1251.
        {"Latin letters with marks", QStringLiteral("ÖÜŒß"), 20, 6371 / kArial},
        {"Chinese", QStringLiteral("室内机"), 20, 3 * 1000 / kNoto},
        {"Korean", QStringLiteral("실내기"), 20, 3 * 920 / kNoto},
        // Signs both scripts share, as wide as the wider of the two fonts draws them: digits
        // 1139 in Arial (555 in Noto), the point 278 in Noto (569 in Arial).
        {"a number", QStringLiteral("32.12"), 20, 4 * 1139 / kArial + 278 / kNoto},
        {"fullwidth forms", QStringLiteral("（２）"), 20, 3 * 1000 / kNoto},
        // Φ 1634 in Arial; the asterisk 467 in Noto (797 in Arial).
        {"a pipe size", QStringLiteral("Φ15.88*"), 20,
         (1634 + 4 * 1139) / kArial + (278 + 467) / kNoto},
        // Ø 1593 and ° 819 in Arial (° 370 in Noto); × 1000 in Noto (1196 in Arial).
        {"signs of sizes", QStringLiteral("Ø×°"), 20, (1593 + 819) / kArial + 1000 / kNoto},
        // One ideograph outside the basic plane, two UTF-16 units.
        {"an ideograph of a supplementary plane", QString::fromUcs4(U"\U00020000"), 20,
         1000 / kNoto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An em is the font size: 10 twips a half-point; the font engine keeps an advance to a
        // 64th of a pixel.
        EXPECT_NEAR(fonts.width(c.text, c.halfPoints), c.ems * c.halfPoints * 10, 1e-2);
    }
}
