// A step button's caption on a button narrower than it: a smaller font first, then elided with
// the whole caption as its tooltip; a button wide again shows it whole in its own font.
#include "vantro/ui/StepCaption.h"

#include "core/base/tests/PrintQString.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString kCaption = QStringLiteral("SELEÇÃO DE EQUIPAMENTOS");

struct FitCase
{
    const char* what;
    double share; // the button's width as a share of what the caption needs in the step font
    bool smaller; // a smaller font than the step font
    bool elided;
};

const FitCase kCases[] = {
    {"room for the caption", 1.0, false, false},
    {"a little short", 0.9, true, false},
    {"far too short", 0.4, true, true},
};

TEST(StepCaption, ACaptionGivesWayToANarrowButtonAndComesBackWhole)
{
    QPushButton probe;
    probe.setFont(StepFont());
    probe.setText(kCaption);
    const int needed = probe.sizeHint().width();
    for (const FitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        QPushButton button;
        button.resize(int(needed * c.share), 30);
        FitStepCaption(button, kCaption, StepFont());
        EXPECT_LE(button.sizeHint().width(), button.width());
        EXPECT_EQ(button.font().pixelSize() < StepFont().pixelSize(), c.smaller);
        EXPECT_GE(button.font().pixelSize(), 11);
        if (c.elided) {
            EXPECT_TRUE(button.text().endsWith(QChar(0x2026))) << qPrintable(button.text());
            EXPECT_TRUE(kCaption.startsWith(button.text().chopped(1)));
            EXPECT_EQ(button.toolTip(), kCaption);
        } else {
            EXPECT_EQ(button.text(), kCaption);
            EXPECT_EQ(button.toolTip(), QString());
        }
        // Wide again, as in a larger window or for a shorter language.
        button.resize(needed, 30);
        FitStepCaption(button, kCaption, StepFont());
        EXPECT_EQ(button.text(), kCaption);
        EXPECT_EQ(button.font(), StepFont());
        EXPECT_EQ(button.toolTip(), QString());
    }
}

} // namespace
