#pragma once

#include "core/services/Unit.h"
#include "diagrams/properties/BranchNodeEdit.h"

#include <QList>
#include <QString>
#include <QStringList>

class CInUnitMap;

// The models of an indoor product table as the indoor-unit dialog lists them.
struct IndoorModelRow
{
    QString model;
    QString cool; // kW, rated fan speed
    QString heat; // kW
};
struct IndoorModelTable
{
    QList<IndoorModelRow> rows;
    bool fanColumns = false; // some model has a low or middle fan-speed capacity above 0.1 kW
};
// Columns found by their exact names after the key column; no model column, no rows. Empty
// when the table gives no rows or cannot be read.
IndoorModelTable ReadIndoorModels(const QString& table);

// The indoor products of the unit's family (MULTI for style 1, VRF for style 2) in the
// family's order; none for other families.
QStringList IndoorProductNames(const CUnit& unit);

// The MS box above the node, the walk going up through empty slots, indoor units, joints and
// distributors; none when it reaches the outdoor unit.
CEquipmentMap* MsBoxAbove(const CEquipmentMap& node);

// Why an indoor unit of the cooling capacity (kW) may not take the node's place, empty when it
// may: the capacity below the MS box above it (the node's present unit replaced by this one)
// must stay within the largest an MS box of the system's pipe rule takes, and a unit on an
// outlet of a four-way distributor must not exceed 7.1 kW.
QString IndoorCapacityRefusal(const CInUnitMap& node, double cool);

// What the indoor-unit dialog shows and changes: the length of the unit's pipe, its height and
// its room's name and, when the project is drawn directly, its product, model and fan speed.
// The model is picked into a working copy of the unit; the node's unit takes it only in Apply,
// with its catalogue data read for the new model as the indoor-unit page reads them.
class CIndoorUnitEdit
{
public:
    explicit CIndoorUnitEdit(CInUnitMap& node);

    // At every showing: the node unit's catalogue data read again, and everything the
    // dialog shows taken from the node and its unit; a choice not confirmed is forgotten. A
    // drawn-directly unit without a room name gets "IU-<its number>".
    void Refresh();
    // The models of the product, as the product box chooses it.
    void ChooseProduct(const QString& product);
    // A model of the list (row) picked into the working copy, capacities at the fan speed
    // chosen. False, nothing picked, for a row outside the list or, with the user told, in a
    // project drawn according to load.
    bool ChooseModel(int row);

    // Checks length (0 to 10000 m), height, that a model is chosen and that the node's place
    // takes its capacity; then writes, and lets the editor follow.
    EditResult Apply(const QString& length, const QString& height, const QString& roomText,
                     IPipingCalculationHost* editor);

    QString ModelLine() const;
    QString CoolLine() const;
    QString HeatLine() const;
    // The unit the picture shows: the working copy once a model was picked, else the node's.
    const CUnit* PictureUnit() const;

    CEditedNode m_node;
    CUnit m_WorkUnit;
    QStringList m_Products;
    IndoorModelTable m_Models;
    bool m_bPicked = false;
    int m_nFanChoice = 0;
    QString m_szPipeLen, m_szUnitHeight, m_szRoomText;
    QString m_szModelPick, m_szCoolPick, m_szSensiblePick, m_szHeatPick;
    QString m_szSeriesPick, m_szProductPick;

private:
    CInUnitMap* Node() const;
    CUnit* Unit() const;
};
