#pragma once

#include <QStringList>

class CProductIndex;
class CProject;
class CUnitSystem;
struct ModelListItem;

// What the outdoor-unit page reads and changes: the outdoor products and models offered for a
// system, the assignment of a model to its outdoor unit, the key figures shown beside it and
// the check before the step is left.

// The columns of the page's indoor-unit grid.
enum OutdoorGridColumn
{
    kOURoom = 1,
    kOUFloor,
    kOUCount, // zero wide
    kOUCoolLoad,
    kOUHeatLoad,
    kOUType,
    kOUModel,
    kOUCapacityCool,
    kOUCapacityHeat,
    kOUColumnCount
};

// The outdoor products of the system's VRF family; none for a system of another family, whose
// outdoor unit does not come from this page.
QStringList OutdoorProducts(const CProductIndex& index, const CUnitSystem& system);
// The product's models (the table of its index row without a "COMBINATION" suffix).
QList<ModelListItem> OutdoorModels(const CProductIndex& index, const CUnitSystem& system,
                                   const QString& product);
// The model of the product becomes the system's outdoor unit, with the features of its index
// row and its limit of indoor units; nothing else of the system changes.
void AssignOutdoorModel(CUnitSystem& system, const QString& product, const ModelListItem& item);

// The key figures of the system in the current power unit: model, the indoor units' rated
// cooling and heating, the outdoor unit's rated cooling, its most indoor units, refrigerant,
// combination ratio and power supply; labels translated.
QStringList OutdoorInfoLines(CUnitSystem& system);

// 1 when every system's combination ratio lies within 50 % to 130 % of its outdoor unit's
// rated cooling and its rows do not exceed the outdoor unit's most indoor units; else shows
// why for the first system that fails and answers 0.
int CheckCombinationRatio(CProject& project);
