#pragma once

#include "diagrams/properties/BranchNodeEdit.h"

#include <QString>
#include <QStringList>

// The pipe sizes the pipe dialog offers, in the project's notation: the "Metric" texts of
// _Metric in table order, or in feet its "British" texts; empty texts left out.
QStringList PipeSizeChoices();
// The sizes in one line: "gas mm,liquid mm", with the second gas pipe between them when there
// is one; "inch" in feet. The sizes are given in the notation shown.
QString PipeSizesLine(const QString& gas, const QString& gas1, const QString& liquid);

// What the pipe dialog shows and changes: the length of a node's pipe to its parent in the
// project's length unit and its sizes in the project's notation, converted back to metres and
// metric sizes when written. Only what the user changed is written, so an OK without changes
// never rounds the length or turns a size into another notation and back.
class CPipeEdit
{
public:
    explicit CPipeEdit(CEquipmentMap& node);

    // At every showing: the size lists (in the length unit the project has now) and everything
    // shown, from the node.
    void Refresh();
    // A size chosen in one of the three boxes; the sizes line follows.
    void ChooseGas(const QString& size);
    void ChooseGas1(const QString& size);
    void ChooseLiquid(const QString& size);

    // The typed length must be a number from 0 to 10000 (in the unit shown); then the length
    // and the sizes that changed are written and the editor follows.
    EditResult Apply(const QString& typedLength, IPipingCalculationHost* editor);

    // A second gas box for a pipe that has a second gas or carries one, so a size the rule has
    // no row for can be chosen.
    bool HasGas1() const { return m_bGas1; }

    CEditedNode m_node;
    QStringList m_Sizes;
    QString m_szPipeNumber;
    QString m_szLengthLabel;
    QString m_szLength;
    QString m_szSizes;
    QString m_szGas, m_szGas1, m_szLiquid;

private:
    QString m_szShownGas, m_szShownGas1, m_szShownLiquid;
    bool m_bGas1 = false;
};
