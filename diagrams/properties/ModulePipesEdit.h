#pragma once

#include <QString>
#include <QStringList>

class COutUnit;

// The balance pipes of a combined unit as the detail dialog shows them: "G0+G1" (a "+" after
// the first sign) as two gas balance pipes, "oil,gas" as an oil and a gas balance pipe; any
// other text as it is.
QString BalancePipeLines(const QString& gasPipe);
// The T-shaped parts, one a line; none for more than three.
QString TShapeLines(const QString& tShapes);

// What the detail dialog of a combined outdoor unit shows and changes: the pipes that join its
// modules, from the model row's PIPE text, and their lengths in the unit's three connection
// pipe slots (slot k holds the k-th pipe counted from the end). Each row is labelled with the
// pipe whose length it edits. Nothing is written before Apply.
class CModulePipesEdit
{
public:
    explicit CModulePipesEdit(COutUnit& unit);

    // 1 to 3 pipes; none for a PIPE text without parts or with more than three.
    int RowCount() const;
    // "Pipe L<row> : <size>" and the length of the slot that holds the row's pipe.
    QString Label(int row) const;
    QString Length(int row) const;

    // Every row's text must be a number from 0 to 1 (metres), else the user is told and
    // nothing is written; then each slot takes its pipe and its length.
    bool Apply(const QStringList& typed);

    QString m_szBranchText;
    QString m_szGasPipeText;
    QString m_szTShapeText;

private:
    QString* SlotPipe(int row) const;
    QString* SlotLength(int row) const;

    COutUnit& m_unit;
    QStringList m_Parts;
};
