#pragma once

#include "diagrams/properties/BranchNodeEdit.h"

#include <QList>
#include <QString>
#include <QStringList>

class CIndexContent;
class COutUnit;
class COutUnitMap;

// The models of an outdoor product table as the outdoor-unit dialog lists them.
struct OutdoorModelRow
{
    QString model;
    QString cool; // kW
    QString heat; // kW
    QString bmp;  // picture file names in the bmp folder
    QString outbmp;
};
// Columns found by their exact names after the key column; no model column, no rows.
QList<OutdoorModelRow> ReadOutdoorModels(const QString& table);

// The outdoor products of the unit's VRF family in the family's order; none for a unit of
// another family.
QStringList OutdoorProductNames(const COutUnit& unit);

// "Support MP4" or "No support MP4", ",", then "Support three pipe" or " No support three
// pipe", translated, after the index row's flags.
QString SupportLine(const CIndexContent& row);

// What the outdoor-unit dialog shows and changes: the outdoor unit's height, the system's water
// inlet temperatures (water-source series) and, when the project is drawn directly, the unit
// itself: another product of its series and one of its models. A model is picked into the
// dialog only; the unit takes it in Apply, with the data that follow from the model read again
// as the outdoor-unit page reads them.
class COutdoorUnitEdit
{
public:
    explicit COutdoorUnitEdit(COutUnitMap& node);

    // At every showing, everything from the node, its unit and its system; a choice not
    // confirmed is forgotten. In a project drawn directly, a unit without a model is offered
    // the product and model last confirmed in an outdoor-unit dialog when they are of its
    // series, else the first model of its first product; nothing is written until Apply.
    void Refresh();
    // The models of the product, and whether it is a water-source product.
    void ChooseProduct(const QString& product);
    // A model of the list picked. False, nothing picked, without a product or for a row
    // outside the list, and, the user told, in a project drawn according to load.
    bool ChooseModel(int row);

    // Checks that height and water temperatures are numbers; then writes them, the model picked
    // (drawing directly) and the system's three-pipe mark, and lets the editor follow.
    EditResult Apply(const QString& height, const QString& coolWater, const QString& heatWater,
                     IPipingCalculationHost* editor);

    QString Caption() const;
    QString ModelLine() const;
    QString CoolLine() const;
    QString HeatLine() const;
    // The support line of the product shown.
    QString SupportText() const;

    CEditedNode m_node;
    QStringList m_Products;
    QList<OutdoorModelRow> m_Models;
    QString m_szSeries, m_szProduct;
    QString m_szUnitModel, m_szCoolCapacity, m_szHeatCapacity;
    QString m_szPicture; // full path; empty for none
    bool m_bPicked = false;
    bool m_bWaterSource = false;
    QString m_szHeight, m_szCoolWater, m_szHeatWater;

    // The product, model and cooling capacity the last OK of any outdoor-unit dialog
    // confirmed, for the whole run.
    static QString s_szLastProduct, s_szLastModel, s_szLastCoolCapacity;

private:
    COutUnitMap* Node() const;
    COutUnit* Unit() const;
    void Pick(const OutdoorModelRow& row);
    void Propose();
};
