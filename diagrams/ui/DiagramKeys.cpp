#include "diagrams/ui/DiagramKeys.h"

#include "diagrams/ui/DrawEntityWnd.h"

DiagramKeyAction DiagramKeyTableAction(int key, Qt::KeyboardModifiers modifiers, int keys)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    using A = DiagramKeyAction;
    if ((keys & kKeyArrows) &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
        return shift ? A::ResizeSelection : A::MoveSelection;
    }
    if ((keys & kKeyDelete) && key == Qt::Key_Delete) {
        return shift ? A::Cut : A::Delete;
    }
    if ((keys & kKeyInsert) && key == Qt::Key_Insert) {
        return shift ? A::Paste : A::Duplicate;
    }
    if ((keys & kKeyControl) && control) {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return A::Properties;
        case Qt::Key_A:
            return A::SelectAll;
        case Qt::Key_X:
            return A::Cut;
        case Qt::Key_V:
            return A::Paste;
        case Qt::Key_C:
            return A::Copy;
        case Qt::Key_Z:
            return A::Undo;
        default:
            break;
        }
    }
    if (keys & kKeyOrder) {
        if (key == Qt::Key_PageDown) {
            return control ? A::ToBack : A::Down;
        }
        if (key == Qt::Key_PageUp) {
            return control ? A::ToFront : A::Up;
        }
    }
    return A::None;
}
