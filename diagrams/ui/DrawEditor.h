#pragma once

#include "diagrams/ui/DrawEntityWnd.h"

// The base of the system's two diagram editors (piping and wiring): repaints once after a key
// or a drag step, shows no popup of its own, removes single entities and writes the diagram
// as a metafile.
class CDrawEditor : public CDrawEntityWnd
{
    Q_OBJECT

public:
    using CDrawEntityWnd::CDrawEntityWnd;

    // Takes the entity (the last place it is held) off the diagram and frees it; nothing for
    // an entity the diagram does not hold.
    void RemoveObject(CEntity* entity);
    // The diagram at zoom 1 as a metafile (see DiagramPicture.h); the selection stays. False
    // when the file could not be written, so callers can say so.
    bool ExportEmf(const QString& path);

    void ShowPopup(QPoint screen) override;

protected:
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void OnMouseMove(QPoint client, Qt::KeyboardModifiers modifiers) override;
};
