#pragma once

#include "core/ui/MyDialog.h"
#include "selection/ui/pickers/PicsListLayout.h"

#include <QList>
#include <functional>

// What the equipment picture list needs of a tile (the drawing page's palette tile): a widget
// the list owns once it holds it, whether the tile is used (its unit placed already), the
// position of its unit in the page's list, and a way to place it by its left-middle point.
class IPicsListTile
{
public:
    virtual ~IPicsListTile() = default;
    virtual QWidget* TileWidget() = 0;
    virtual bool IsUsed() const = 0;
    virtual int ListPosition() const = 0;
    virtual void SetPosition(const QPoint& leftMiddle) = 0;
};

// The drawing page's pop-up list of the current system's indoor units not placed yet, nine
// pictures to a row. Pressing on a row frames it; releasing chooses the row the page's tile
// strip starts with (m_OnRowChosen) and hides the list. The page fills the tiles; the list
// owns them from AddTile on.
class CSelectPicsListDlg : public CMyDialog
{
    Q_OBJECT

public:
    explicit CSelectPicsListDlg(QWidget* parent = nullptr);
    ~CSelectPicsListDlg() override;

    // Takes the tile; it becomes a child of the list.
    void AddTile(IPicsListTile* tile);
    void DeleteTiles();
    const QList<IPicsListTile*>& Tiles() const { return m_Tiles; }

    // The layout of the tiles as they are now.
    CPicsListLayout Layout() const;

    // Frames the band from top to bottom (client coordinates) in red until the next frame.
    void DrawRowFrame(int top, int bottom);
    QRect RowFrame() const { return m_Frame; }

    int GetGroupFirstPicture(int listPosition) const;
    int GetRowFirstPicture(int row) const;

    // The list position the page's strip is to start with, after a release on a row.
    std::function<void(int firstPosition)> m_OnRowChosen;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutTiles();

    QList<IPicsListTile*> m_Tiles; // owned
    QRect m_Frame;
};

// The list from its construction until it is deleted.
extern CSelectPicsListDlg* g_pSelectPicsListDlg;
