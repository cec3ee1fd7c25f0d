#pragma once

#include <QPoint>

class CDrawEntityWnd;
class CEntity;
class QPainter;

// What a held left button does in a diagram window: one small class per mode (select with a
// rectangle, move, resize with a marker, draw a template, resize the paper). The window makes
// the mode when a press enters it and drops it when the button is released.
class CInteractionMode
{
public:
    CInteractionMode(CDrawEntityWnd& wnd, int id, int subMode);
    virtual ~CInteractionMode() = default;

    int Id() const { return m_id; }
    int SubMode() const { return m_subMode; }

    // A left press while the mode stays armed between presses; false when it refused it, and
    // then nothing else may happen.
    virtual bool Press(QPoint client);
    virtual void Move(QPoint client) = 0;
    // The button went up; the window returns to idle afterwards.
    virtual void Release(QPoint client) = 0;
    // Drawing of the mode over the diagram, in client pixels.
    virtual void Paint(QPainter& painter);
    // The window scrolled by this many pixels while the button was held.
    virtual void Scrolled(QPoint delta);
    // The entity is about to be freed: forget it.
    virtual void EntityRemoved(CEntity* entity);

protected:
    CDrawEntityWnd& m_wnd;

private:
    int m_id;
    int m_subMode;
};
