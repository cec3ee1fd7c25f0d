#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

// Cell state bits, as the grid's callers write them.
enum GridCellState : unsigned
{
    GVIS_FOCUSED = 0x0001,
    GVIS_SELECTED = 0x0002,
    GVIS_READONLY = 0x0008,
};

enum class GridCellType
{
    Text,
    Check, // a check box before the text
};

struct CCellID
{
    int row = -1;
    int col = -1;
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID&) const = default;
};

// An inclusive block of cells; -1 everywhere means "no range".
struct CCellRange
{
    int minRow = -1;
    int minCol = -1;
    int maxRow = -1;
    int maxCol = -1;

    bool IsValid() const
    {
        return minRow >= 0 && minCol >= 0 && maxRow >= minRow && maxCol >= minCol;
    }
    // A range of -1 values counts as one cell.
    int Count() const { return (maxCol - minCol + 1) * (maxRow - minRow + 1); }
    int GetMinRow() const { return minRow; }
    int GetMaxRow() const { return maxRow; }
    int GetMinCol() const { return minCol; }
    int GetMaxCol() const { return maxCol; }
    bool operator==(const CCellRange&) const = default;
};

// One cell of a CGridCtrl. The grid owns its cells and keeps the merge fields of a block
// consistent: the top-left cell holds the block range, every other cell of the block is
// covered and names that cell as its owner.
class CGridCellBase
{
public:
    QString text;
    QColor fgColour; // invalid: the grid's default
    QColor bkColour; // invalid: the grid's default
    std::optional<QFont> font;
    unsigned state = 0;
    GridCellType type = GridCellType::Text;
    bool checked = false;
    QString m_strPicture; // a picture file drawn under the text; empty for a text cell

    bool IsUnmerged() const { return !m_merged; }
    CCellRange GetMergeRange() const { return m_mergeRange; }
    bool IsMergedWithOthers() const { return m_covered; }
    CCellID GetMergeOwner() const { return m_owner; }
    // Owner of a block of two or more cells.
    bool OwnsBlock() const
    {
        return !m_covered && m_mergeRange.IsValid() && m_mergeRange.Count() > 1;
    }

private:
    friend class CGridCtrl;
    void SetMergeOwner(int row, int col)
    {
        m_owner = {row, col};
        m_covered = row != -1;
    }
    void ClearMerge()
    {
        m_merged = false;
        m_covered = false;
        m_mergeRange = {};
        m_owner = {};
    }

    CCellRange m_mergeRange;
    bool m_covered = false;
    CCellID m_owner;
    bool m_merged = false;
};
