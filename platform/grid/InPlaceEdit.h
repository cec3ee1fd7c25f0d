#pragma once

#include <QLineEdit>

// The editor laid over a cell while it is edited. Enter or leaving the editor ends the edit,
// Esc cancels it.
class CInPlaceEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CInPlaceEdit(QWidget* parent) : QLineEdit(parent) {}

signals:
    void finished(bool accept);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
