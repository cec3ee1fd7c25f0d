#include "selection/ui/pickers/SelectPicsListDlg.h"

#include "core/ui/DialogUnits.h"

#include <QMouseEvent>
#include <QPainter>

CSelectPicsListDlg* g_pSelectPicsListDlg = nullptr;

CSelectPicsListDlg::CSelectPicsListDlg(QWidget* parent) : CMyDialog(parent)
{
    setObjectName(QStringLiteral("dlg244"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_bDrag = false;
    resize(DialogUnitsToPixels(font(), QSize(355, 61)));
    g_pSelectPicsListDlg = this;
}

CSelectPicsListDlg::~CSelectPicsListDlg()
{
    DeleteTiles();
    if (g_pSelectPicsListDlg == this)
        g_pSelectPicsListDlg = nullptr;
}

void CSelectPicsListDlg::AddTile(IPicsListTile* tile)
{
    tile->TileWidget()->setParent(this);
    tile->TileWidget()->hide();
    m_Tiles.append(tile);
}

void CSelectPicsListDlg::DeleteTiles()
{
    const QList<IPicsListTile*> tiles = std::exchange(m_Tiles, {});
    for (IPicsListTile* tile : tiles)
        delete tile;
}

CPicsListLayout CSelectPicsListDlg::Layout() const
{
    QList<CPicsListLayout::Tile> tiles;
    for (const IPicsListTile* tile : m_Tiles)
        tiles.append({tile->ListPosition(), tile->IsUsed()});
    const QSize size = m_Tiles.isEmpty() ? QSize() : m_Tiles.front()->TileWidget()->size();
    return CPicsListLayout(tiles, size);
}

void CSelectPicsListDlg::layoutTiles()
{
    const CPicsListLayout layout = Layout();
    for (int i = 0; i < m_Tiles.size(); ++i) {
        const int j = layout.OfferedIndexOfTile(i);
        if (j < 0)
            continue; // a used tile is neither moved nor shown
        m_Tiles[i]->SetPosition(layout.PicturePoint(j));
        m_Tiles[i]->TileWidget()->show();
    }
    resize(layout.WindowSize());
}

void CSelectPicsListDlg::showEvent(QShowEvent* event)
{
    CMyDialog::showEvent(event);
    m_Frame = QRect();
    layoutTiles();
}

void CSelectPicsListDlg::mousePressEvent(QMouseEvent* event)
{
    const CPicsListLayout layout = Layout();
    const int row = layout.RowAt(event->position().toPoint().y());
    if (event->button() == Qt::LeftButton && row >= 0)
        DrawRowFrame(layout.RowTop(row), layout.RowBottom(row));
    CMyDialog::mousePressEvent(event);
}

void CSelectPicsListDlg::mouseReleaseEvent(QMouseEvent* event)
{
    const CPicsListLayout layout = Layout();
    const int row = layout.RowAt(event->position().toPoint().y());
    if (event->button() == Qt::LeftButton && row >= 0) {
        const int first = layout.RowFirstPicture(row);
        hide();
        if (m_OnRowChosen)
            m_OnRowChosen(first);
    }
    CMyDialog::mouseReleaseEvent(event);
}

void CSelectPicsListDlg::DrawRowFrame(int top, int bottom)
{
    m_Frame = QRect(QPoint(0, top), QPoint(width(), bottom));
    update();
}

void CSelectPicsListDlg::paintEvent(QPaintEvent* event)
{
    CMyDialog::paintEvent(event);
    if (m_Frame.isNull())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    const int left = m_Frame.left() + 4;
    const int right = m_Frame.right() - 4;
    const QPoint corners[] = {{left, m_Frame.top() + 2},
                              {right, m_Frame.top() + 2},
                              {right, m_Frame.bottom() - 4},
                              {left, m_Frame.bottom() - 4}};
    painter.drawPolygon(corners, 4);
}

int CSelectPicsListDlg::GetGroupFirstPicture(int listPosition) const
{
    return Layout().GroupFirstPicture(listPosition);
}

int CSelectPicsListDlg::GetRowFirstPicture(int row) const
{
    return Layout().RowFirstPicture(row);
}
