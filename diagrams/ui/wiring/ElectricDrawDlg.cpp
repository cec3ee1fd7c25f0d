#include "diagrams/ui/wiring/ElectricDrawDlg.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "core/image/TwinsAhead.h"
#include "core/services/HeldProductTables.h"
#include "diagrams/ui/wiring/ElectricDrawEditor.h"
#include "diagrams/wiring/WiringDiagram.h"
#include "diagrams/wiring/WiringImages.h"
#include "project/Project.h"

#include <QResizeEvent>

CElectricDrawDlg* g_pElectricDrawDlg = nullptr;

CElectricDrawDlg::CElectricDrawDlg(QWidget* parent)
    : CWiringPage(parent), m_pEditor(new CElectricDrawEditor(this))
{
    g_pElectricDrawDlg = this;
    UseDialogFace();
    m_Container.SetPaperSize(QSize(kPaperWidth, kPaperHeight));
    m_pEditor->Create(rect(), &m_Container);
    m_pEditor->SetGridSize(QSize(50, 50));
    if (g_pProject) {
        m_pCurrent = &g_pProject->CurrentSystem();
        connect(m_pCurrent, &CCurrentSystem::changed, this,
                &CElectricDrawDlg::CurrentSystemChanged);
    }
}

CElectricDrawDlg::~CElectricDrawDlg()
{
    // A project that went first has freed the nodes: the diagram must not touch them.
    if (!m_pCurrent)
        m_pEditor->Diagram().ForgetSystem();
    delete m_pEditor;
    if (g_pElectricDrawDlg == this)
        g_pElectricDrawDlg = nullptr;
}

CUnitSystem* CElectricDrawDlg::CurrentSystem() const
{
    return m_pCurrent ? m_pCurrent->Get() : nullptr;
}

void CElectricDrawDlg::Rebuild(bool tell)
{
    CUnitSystem* system = CurrentSystem();
    if (!system)
        return;
    m_pEditor->ShowSystem(system);
    if (!tell)
        return;
    const CWiringDiagram& diagram = m_pEditor->Diagram();
    if (!diagram.UnitsWithoutUnit().isEmpty())
        ShowMessage(
            system->m_szSystemName + QStringLiteral(": ") +
            Translate(QStringLiteral("These indoor units have no unit and are left out of the "
                                     "wiring drawing: %s"))
                .replace(QStringLiteral("%s"),
                         diagram.UnitsWithoutUnit().join(QStringLiteral(", "))));
    if (diagram.WriteFailed())
        ShowMessage(WiringNotWrittenText(diagram.ImagePath()));
}

void CElectricDrawDlg::CurrentSystemChanged()
{
    // The system that was shown may be freed next: its diagram goes now.
    m_pEditor->ShowSystem(nullptr);
    if (isVisible())
        Rebuild(true);
}

void CElectricDrawDlg::showEvent(QShowEvent* event)
{
    CWiringPage::showEvent(event);
    Rebuild(true);
}

void CElectricDrawDlg::hideEvent(QHideEvent* event)
{
    CWiringPage::hideEvent(event);
    Rebuild(false);
}

void CElectricDrawDlg::resizeEvent(QResizeEvent* event)
{
    CWiringPage::resizeEvent(event);
    m_pEditor->setGeometry(rect());
}

void CElectricDrawDlg::BuildWires()
{
    m_pEditor->WriteDrawings();
}

void CElectricDrawDlg::ForgetSystems()
{
    m_pEditor->ShowSystem(nullptr);
}

void CElectricDrawDlg::DrawAllSystems()
{
    if (!g_pProject)
        return;
    // A drawing still written for what its system shows now is left as it is.
    bool drawn = false;
    {
        // Each twin is written while the next system is drawn; a drawing whose twin could not
        // be is not current, which the check of the drawings then tells.
        TwinsWrittenAhead twins;
        // The units' models are looked up for every system's drawing; the systems share them.
        const CHeldProductTables productTables;
        for (const auto& system : g_pProject->UnitSystems()) {
            if (!system || IsWiringDrawingFresh(*system, *g_pProject))
                continue;
            m_pEditor->ShowSystem(system.get());
            drawn = true;
        }
        for (const QString& drawing : twins.Finish())
            ForgetWiringImage(drawing);
    }
    if (!drawn)
        return;
    m_pEditor->ShowSystem(nullptr);
    Rebuild(false);
}

int CElectricDrawDlg::CheckAllSystemsDrawn(int calculation)
{
    return g_pProject ? CheckWiringImages(*g_pProject, calculation) : calculation;
}
