#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class CGridCtrl;
class CXInfoTip;

// What a page shows for a cell in a tip mode; an empty text shows no tip.
struct GridTip
{
    QString text;
    QString picture; // a picture file beside the text, or empty
};
using GridTipProvider = std::function<GridTip(int tipMode, int row, int col)>;

// The grid's hover tips: while the grid's m_nTipMode is not -1, every mouse move over a cell
// (a block's owner for a covered cell) asks the page for that cell's tip and shows it at the
// cursor, the delay starting again; elsewhere the tip hides.
class CGridTipBinding : public QObject
{
    Q_OBJECT

public:
    CGridTipBinding(CGridCtrl* grid, CXInfoTip* tip, GridTipProvider provider);

private:
    void hovered(int row, int col);

    CGridCtrl* m_grid;
    QPointer<CXInfoTip> m_tip;
    GridTipProvider m_provider;
};
