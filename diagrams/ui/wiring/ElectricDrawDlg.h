#pragma once

#include "core/ui/WizardPages.h"
#include "diagrams/framework/Container.h"

#include <QPointer>

class CCurrentSystem;
class CElectricDrawEditor;
class CUnitSystem;

// The page of wizard step 9: the wiring diagram of the project's current system in the wiring
// editor, filling the page. Each showing and hiding of the page builds the diagram afresh,
// which writes the system's drawings; so does a change of the current system while the page
// shows. The diagram lets go of a system before the project frees it.
class CElectricDrawDlg : public CWiringPage
{
    Q_OBJECT

public:
    static constexpr int kPaperWidth = 800;
    static constexpr int kPaperHeight = 16000;

    explicit CElectricDrawDlg(QWidget* parent = nullptr);
    ~CElectricDrawDlg() override;

    int CheckAllSystemsDrawn(int calculation) override;
    void BuildWires() override;
    void ForgetSystems() override;
    // Draws the wiring of every system in turn, so that each has its drawings, and shows the
    // current one again; the system manager's calculation of all systems asks for it.
    void DrawAllSystems() override;

    CElectricDrawEditor* Editor() const { return m_pEditor; }
    CContainer& Container() { return m_Container; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The diagram of the current system built afresh; on a showing, the user hears of units
    // left out and of drawings that could not be written.
    void Rebuild(bool tell);
    void CurrentSystemChanged();
    CUnitSystem* CurrentSystem() const;

    CContainer m_Container;
    CElectricDrawEditor* m_pEditor;
    // The project's current-system holder; null once the project is gone.
    QPointer<CCurrentSystem> m_pCurrent;
};

// The wiring page from its construction on.
extern CElectricDrawDlg* g_pElectricDrawDlg;
