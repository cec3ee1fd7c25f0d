#include "gridext/GridTipBinding.h"

#include "platform/grid/GridCtrl.h"
#include "platform/widgets/XInfoTip.h"

CGridTipBinding::CGridTipBinding(CGridCtrl* grid, CXInfoTip* tip, GridTipProvider provider)
    : QObject(grid), m_grid(grid), m_tip(tip), m_provider(std::move(provider))
{
    connect(grid, &CGridCtrl::cellHovered, this, &CGridTipBinding::hovered);
    tip->RelayEvents(grid);
}

void CGridTipBinding::hovered(int row, int col)
{
    if (!m_tip)
        return;
    if (m_grid->m_nTipMode == -1 || row < 0 || col < 0) {
        m_tip->Hide();
        return;
    }
    const GridTip tip = m_provider(m_grid->m_nTipMode, row, col);
    // The picture is set before showing, so the first shaping already has it.
    m_tip->SetTipPictureFile(tip.picture);
    m_tip->Show(tip.text);
}
