#include "selection/ui/pickers/PicsListLayout.h"

CPicsListLayout::CPicsListLayout(QList<Tile> tiles, QSize tileSize) : m_tiles(std::move(tiles))
{
    if (!m_tiles.isEmpty())
        m_pitch = tileSize + QSize(kSpacing, kSpacing);
    for (const Tile& tile : m_tiles)
        if (!tile.used)
            m_offered.append(tile.listPosition);
}

int CPicsListLayout::OfferedPosition(int j) const
{
    return j >= 0 && j < m_offered.size() ? m_offered[j] : -1;
}

int CPicsListLayout::OfferedIndexOfTile(int i) const
{
    if (i < 0 || i >= m_tiles.size() || m_tiles[i].used)
        return -1;
    int j = 0;
    for (int k = 0; k < i; ++k)
        if (!m_tiles[k].used)
            ++j;
    return j;
}

QPoint CPicsListLayout::PicturePoint(int j) const
{
    const int a = m_pitch.width();
    const int b = m_pitch.height();
    return {a * (j % kPerRow), b * (j / kPerRow) + b / 2};
}

QSize CPicsListLayout::WindowSize() const
{
    const int rows = int((m_tiles.size() + kPerRow - 1) / kPerRow);
    return {kPerRow * m_pitch.width(), rows * m_pitch.height()};
}

int CPicsListLayout::RowAt(int y) const
{
    if (y < 0 || RowPitch() <= 0)
        return -1;
    return y / RowPitch();
}

int CPicsListLayout::firstOffered() const
{
    return m_offered.isEmpty() ? 0 : m_offered.front();
}

int CPicsListLayout::RowFirstPicture(int row) const
{
    const int position = row >= 0 ? OfferedPosition(row * kPerRow) : -1;
    return position >= 0 ? position : firstOffered();
}

int CPicsListLayout::GroupFirstPicture(int listPosition) const
{
    const int j = int(m_offered.indexOf(listPosition));
    if (j < 0)
        return firstOffered();
    return m_offered[(j / kPerRow) * kPerRow];
}
