#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

// Where the equipment picture list puts its pictures and which picture a row or a group of
// nine starts with. The list holds tiles in list order; a used tile is not offered: it takes no
// place, but still counts for the height of the window. Offered pictures are numbered
// j = 0, 1, 2 ... in list order and laid out nine to a row.
//
// Rows are measured in the list's client coordinates, where the tiles lie, so the row under
// the cursor is the row of pictures the cursor is on.
class CPicsListLayout
{
public:
    static constexpr int kPerRow = 9;
    static constexpr int kSpacing = 3; // between pictures, across and down

    struct Tile
    {
        int listPosition = -1; // the position of the tile's unit in the page's list
        bool used = false;
    };

    // The tiles in list order, all of one size.
    CPicsListLayout(QList<Tile> tiles, QSize tileSize);

    int OfferedCount() const { return int(m_offered.size()); }
    // The list position of offered picture j; -1 when there is none.
    int OfferedPosition(int j) const;
    // The offered number j of the tile at list index i; -1 for a used tile.
    int OfferedIndexOfTile(int i) const;

    // The left-middle point of offered picture j.
    QPoint PicturePoint(int j) const;
    // Nine pictures wide, as many rows high as all tiles, used ones included, would need.
    QSize WindowSize() const;

    // Row r spans [r * pitch, (r + 1) * pitch); -1 above the first row.
    int RowPitch() const { return m_pitch.height(); }
    int RowAt(int y) const;
    int RowTop(int row) const { return row * RowPitch(); }
    int RowBottom(int row) const { return (row + 1) * RowPitch(); }

    // The list position the strip starts with for a row: that of the row's first picture.
    // A row without pictures starts with the first picture offered, never with a placed
    // unit; 0 when nothing is offered.
    int RowFirstPicture(int row) const;
    // The list position of the first picture of the group of nine that holds the picture at
    // that list position; for a position no offered picture has, the first picture offered;
    // 0 when nothing is offered.
    int GroupFirstPicture(int listPosition) const;

private:
    int firstOffered() const;

    QList<Tile> m_tiles;
    QList<int> m_offered; // list positions of the offered pictures, in order
    QSize m_pitch{0, 0};  // tile size plus spacing; none without tiles
};
