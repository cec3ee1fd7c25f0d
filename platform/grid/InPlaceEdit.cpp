#include "platform/grid/InPlaceEdit.h"

#include <QKeyEvent>

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        emit finished(false);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        // A text the validator does not accept stays in the editor.
        if (hasAcceptableInput())
            emit finished(true);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Leaving with a refused text cancels rather than storing it.
    if (isVisible())
        emit finished(hasAcceptableInput());
}
