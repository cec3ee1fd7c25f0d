#pragma once

#include <QDialog>

// The question the piping editor asks before it deletes a node: "Delete" (0), "Delete&Undo"
// (1: a branch joint left with one side goes too) or "Cancel" (-1, also Esc and the close box).
class CDeleteEntityDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CDeleteEntityDlg(QWidget* parent = nullptr);

    int Choice() const { return m_nChoice; }
    // Runs the dialog modally and returns the choice.
    static int Ask(QWidget* parent);

    void reject() override;

private:
    int m_nChoice = -1;
};
