#include "platform/grid/GridCtrl.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct Expect
{
    int row, col;
    bool merged;
    CCellID owner;    // covered cells: the block owner; else -1, -1
    CCellRange range; // owners: their block
};

struct MergeCase
{
    const char* name;
    std::function<void(CGridCtrl&)> act;
    std::vector<Expect> expect;
};

void PrintTo(const MergeCase& c, std::ostream* os)
{
    *os << c.name;
}

class MergeBookkeeping : public ::testing::TestWithParam<MergeCase>
{};

// A 6 x 4 grid with one fixed row and column.
void MakeGrid(CGridCtrl& grid)
{
    grid.SetRowCount(6);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
}

TEST_P(MergeBookkeeping, CellsHoldTheirBlock)
{
    CGridCtrl grid;
    MakeGrid(grid);
    GetParam().act(grid);
    for (const Expect& e : GetParam().expect) {
        SCOPED_TRACE(testing::Message() << "cell " << e.row << "," << e.col);
        const CGridCellBase* c = grid.GetCell(e.row, e.col);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(!c->IsUnmerged(), e.merged);
        EXPECT_EQ(c->GetMergeOwner(), e.owner);
        EXPECT_EQ(c->IsMergedWithOthers(), e.owner.IsValid());
        EXPECT_EQ(c->GetMergeRange(), e.range);
    }
}

const CCellID none;
const CCellRange noRange;

INSTANTIATE_TEST_SUITE_P(
    Grid, MergeBookkeeping,
    ::testing::Values(MergeCase{"merge rows 1-3 of column 1",
                                [](CGridCtrl& g) { g.MergeCellRange(1, 1, 3, 1); },
                                {{1, 1, true, none, {1, 1, 3, 1}},
                                 {2, 1, true, {1, 1}, noRange},
                                 {3, 1, true, {1, 1}, noRange},
                                 {4, 1, false, none, noRange}}},
                      MergeCase{"a header block across fixed and scrolling columns",
                                [](CGridCtrl& g) { g.MergeCellRange(0, 0, 0, 2); },
                                {{0, 0, true, none, {0, 0, 0, 2}}, {0, 2, true, {0, 0}, noRange}}},
                      MergeCase{"unmerge through any cell of the block",
                                [](CGridCtrl& g) {
                                    g.MergeCellRange(1, 1, 3, 2);
                                    g.UnMergeCellRange(3, 2, 3, 2);
                                },
                                {{1, 1, false, none, noRange}, {3, 2, false, none, noRange}}},
                      MergeCase{"re-merging overlapping cells replaces the old block",
                                [](CGridCtrl& g) {
                                    g.MergeCellRange(1, 1, 3, 1);
                                    g.MergeCellRange(2, 1, 4, 1);
                                },
                                {{1, 1, false, none, noRange},
                                 {2, 1, true, none, {2, 1, 4, 1}},
                                 {4, 1, true, {2, 1}, noRange}}},
                      MergeCase{"lowering the row count cuts the block back",
                                [](CGridCtrl& g) {
                                    g.MergeCellRange(2, 1, 5, 1);
                                    g.SetRowCount(4);
                                },
                                {{2, 1, true, none, {2, 1, 3, 1}}, {3, 1, true, {2, 1}, noRange}}},
                      MergeCase{"a block cut to one cell is a plain cell again",
                                [](CGridCtrl& g) {
                                    g.MergeCellRange(3, 1, 5, 1);
                                    g.SetRowCount(4);
                                },
                                {{3, 1, false, none, noRange}}},
                      MergeCase{"rows created anew start unmerged",
                                [](CGridCtrl& g) {
                                    g.MergeCellRange(2, 1, 5, 1);
                                    g.SetRowCount(3);
                                    g.SetRowCount(6);
                                },
                                {{2, 1, false, none, noRange}, {4, 1, false, none, noRange}}},
                      MergeCase{"lowering the column count cuts the block back",
                                [](CGridCtrl& g) {
                                    g.MergeCellRange(1, 1, 2, 3);
                                    g.SetColumnCount(3);
                                },
                                {{1, 1, true, none, {1, 1, 2, 2}}, {2, 2, true, {1, 1}, noRange}}},
                      MergeCase{"a range reaching out of the grid is clipped",
                                [](CGridCtrl& g) { g.MergeCellRange(4, 2, 9, 2); },
                                {{4, 2, true, none, {4, 2, 5, 2}}, {5, 2, true, {4, 2}, noRange}}},
                      MergeCase{"a range of one cell or outside the grid merges nothing",
                                [](CGridCtrl& g) {
                                    g.MergeCellRange(2, 2, 2, 2);
                                    g.MergeCellRange(7, 0, 9, 3);
                                },
                                {{2, 2, false, none, noRange}}},
                      MergeCase{"a new cell type keeps the merge",
                                [](CGridCtrl& g) {
                                    g.MergeCellRange(1, 1, 2, 1);
                                    g.SetCellType(2, 1, GridCellType::Check);
                                },
                                {{1, 1, true, none, {1, 1, 2, 1}}, {2, 1, true, {1, 1}, noRange}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
