#pragma once

#include "diagrams/ui/DrawEditor.h"

#include <memory>

class CUnitSystem;
class CWiringDiagram;

// The wiring editor: the diagram window showing a system's wiring diagram (CWiringDiagram).
// Units are selected but not dragged; every release of the left button, every zoom and every
// print or preview builds the wires again and writes the system's drawings. The diagram is
// rebuilt from the system, so the editor offers no undo, cut, paste or duplicate: those would
// bring back or copy entities the nodes no longer know.
class CElectricDrawEditor : public CDrawEditor
{
    Q_OBJECT

public:
    // The commands of the editor's popup.
    enum Command
    {
        kCmdSystemManager = 32785,
        kCmdPrint = 32792,
        kCmdPreview = 32810,
    };

    explicit CElectricDrawEditor(QWidget* parent = nullptr);
    ~CElectricDrawEditor() override;

    // Also makes the wiring diagram on the container.
    bool Create(const QRect& rect, CContainer* container = nullptr) override;
    CWiringDiagram& Diagram() { return *m_pDiagram; }

    // The system's diagram laid out afresh, its units shown from their nodes and its wires
    // built, which writes its drawings; none empties the diagram. False when the drawings
    // were not written.
    bool ShowSystem(CUnitSystem* system);
    // The wires built again for the units where they stand, and the drawings written.
    bool BuildWires();
    // BuildWires, telling the user when the drawings could not be written.
    bool WriteDrawings();

    void OnZoomChanged() override;
    void ShowPopup(QPoint screen) override;
    void Print();
    void Preview();

protected:
    void OnLButtonUp(QPoint client, Qt::KeyboardModifiers modifiers) override;
    void OnRButtonUp(QPoint client, Qt::KeyboardModifiers modifiers) override;
    void OnMouseMove(QPoint client, Qt::KeyboardModifiers modifiers) override;
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;

private:
    std::unique_ptr<CWiringDiagram> m_pDiagram;
};

// The wiring editor while it exists.
extern CElectricDrawEditor* g_pElectricDrawEditor;
