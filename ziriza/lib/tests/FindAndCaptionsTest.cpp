#include "ziriza/lib/EditorKinds.h"
#include "ziriza/lib/GridFind.h"

#include <gtest/gtest.h>

namespace {

TEST(GridFind, TheThreeWaysOfMatchingCountLetterCase)
{
    struct
    {
        const char *cell, *sought;
        MatchMode mode;
        bool matches;
    } cases[] = {
        {"VOA-280", "VOA-280", MatchMode::WholeField, true},
        {"VOA-280", "VOA", MatchMode::WholeField, false},
        {"VOA-280", "A-2", MatchMode::AnyPart, true},
        {"VOA-280", "voa", MatchMode::AnyPart, false},
        {"VOA-280", "", MatchMode::AnyPart, true},
        {"VOA-280", "VOA", MatchMode::FieldStart, true},
        {"VOA-280", "280", MatchMode::FieldStart, false},
        {"", "", MatchMode::WholeField, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellMatches(c.cell, c.sought, c.mode), c.matches)
            << c.cell << " / " << c.sought << " / " << int(c.mode);
}

TEST(EditorCaptions, AFieldShowsItsCaptionOnlyWhenNamedExactlySo)
{
    const CaptionList& charge = EditorKind(TableEditor::AdditionalCharge).captions;
    const CaptionList& pipes = EditorKind(TableEditor::PipeDimension).captions;
    EXPECT_EQ(FieldCaption(charge, "STYLE"), "类型[BRANCH/LIQUID]");
    EXPECT_EQ(FieldCaption(pipes, "STYLE"), "OUT/MP2");
    EXPECT_EQ(FieldCaption(pipes, "style"), "style");
    EXPECT_EQ(FieldCaption(EditorKind(TableEditor::Translate).captions, "English"), "English");
}

} // namespace
