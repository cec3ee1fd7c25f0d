#pragma once

#include "core/ui/WizardPages.h"
#include "diagrams/Controllers.h"
#include "diagrams/controllers/ControllerCommands.h"

#include <functional>

class CGridCtrl;
class CPicListDlg;
class CXInfoTip;
class QGroupBox;
class QLabel;
class QMenu;

// Wizard step 8: one grid line per indoor unit of the project, where a click on the
// "Controllers" cell opens the strip of the units' controllers, and the right-hand lists of
// central controllers, gateways and building-management interfaces, each ticked with a count.
// The page holds the controller catalogue for the run; its logic is in
// diagrams/controllers.
class CElectricSelectionDlg : public CControllerPage
{
    Q_OBJECT

public:
    explicit CElectricSelectionDlg(QWidget* parent = nullptr);
    ~CElectricSelectionDlg() override;

    void SetTexts() override;
    // The two lists from the catalogue, with the project's choices.
    void Refill() override;
    CControllerCatalogue* ControllerCatalogue() override { return &m_Catalogue; }

    // Lines first to last take the units' controller at that position of the catalogue.
    void ApplyControllerToRows(int first, int last, int index);

    // What the grids' clicks, the menu's commands and Enter do.
    void OnSystemGridClick(int line, int col);
    void OnDelete();
    void OnCopy();
    void OnPaste();
    void OnEnter();
    // The menu of the indoor-unit grid, its Paste greyed while nothing was copied.
    QMenu* ContextMenu();

    // The picture preview, modal; tests put their own in its place.
    std::function<void(const QString& path)> m_ShowPicture;

    CGridCtrl* SystemGrid() const { return m_pSystemGrid; }
    CGridCtrl* CentrGrid() const { return m_pCentrGrid; }
    CGridCtrl* NetWorkGrid() const { return m_pNetWorkGrid; }
    CGridCtrl* CentrPicGrid() const { return m_pCentrPicGrid; }
    CGridCtrl* NetWorkPicGrid() const { return m_pNetWorkPicGrid; }
    CPicListDlg* PictureStrip() const { return m_pPicList; }
    const ControllerClip& Clip() const { return m_Clip; }

    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // A section on the right: a list of the catalogue in its grid, group box and caption, and
    // the grid of its link picture.
    struct Section
    {
        QList<CControlStyle>* list;
        CGridCtrl* grid;
        QGroupBox* box;
        QLabel* caption;
        CGridCtrl* picture;
    };
    // The page's columns left to right, in pixels: the indoor units' box, the lists' boxes and
    // the link pictures.
    struct Columns
    {
        int systemLeft, systemWidth, listLeft, listWidth, frameLeft, frameWidth;
    };
    Columns columns(int pageWidth) const;

    Section central();
    Section network();

    void setTitles();
    void layOut();
    void fillSystemGrid();
    // Every column of the units' grid as wide as its texts, the page as wide as the grid.
    void fitSystemColumns();
    void showControllerCells(int line, const QString& model);
    void fillSection(const Section& section);
    void showSectionLine(const Section& section, int line);
    void showPicture(CGridCtrl* pictureGrid, const QString& path);
    void onTick(const Section& section, int line, int col, bool ticked);
    void onCountEdited(const Section& section, int line, int col);
    void onSectionClick(const Section& section, int line);
    QList<int> selectedLines() const;

    CControllerCatalogue m_Catalogue;
    ControllerClip m_Clip;
    QGroupBox* m_pSystemBox;
    QGroupBox* m_pCentrBox;
    QGroupBox* m_pNetWorkBox;
    QLabel* m_pSystemCaption;
    QLabel* m_pCentrCaption;
    QLabel* m_pNetWorkCaption;
    CGridCtrl* m_pSystemGrid;
    CGridCtrl* m_pCentrGrid;
    CGridCtrl* m_pNetWorkGrid;
    CGridCtrl* m_pCentrPicGrid;
    CGridCtrl* m_pNetWorkPicGrid;
    CXInfoTip* m_pTip;
    CPicListDlg* m_pPicList = nullptr; // made on the first click that needs it
    int m_nLeastHeight = 0;            // down to the lowest box, as last laid out
};
