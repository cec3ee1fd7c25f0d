#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class CElectricInEntity;
class CElectricOutEntity;
class CInUnitMap;
class COutUnit;
class COutUnitMap;
class CProject;

// The wiring entities of the piping nodes: a unit node makes its entity when the diagram is
// laid out, links it (the node points at it, the diagram owns it) and refreshes it from the
// unit, its label and its controller.

// What a unit's entity shows.
struct IndoorWiringContent
{
    QString title;
    QString picture;
    QString controllerModel;
    int drawController = 0;
    QString controllerPicture;
};
struct OutdoorWiringContent
{
    QString title;
    QString picture;     // a single unit's
    QStringList modules; // a combination's module pictures; the picture is unused then
};

IndoorWiringContent WiringContent(const CInUnitMap& node, const CProject& project);
OutdoorWiringContent WiringContent(const COutUnitMap& node);

// The pictures of a combination outdoor unit's modules, in order, from its index table;
// false, with the list empty, for a single unit or when the modules cannot be read.
bool GetModulePictures(const COutUnit& unit, QStringList& pictures);

// A new entity showing the node, placed at the node's wiring position and linked to it.
std::unique_ptr<CElectricInEntity> CreateWiringEntity(CInUnitMap& node, const CProject& project);
std::unique_ptr<CElectricOutEntity> CreateWiringEntity(COutUnitMap& node);

// The node's entity shows the node again; nothing without an entity, or for an indoor unit's
// entity that may not be refreshed.
void UpdateWiringEntity(CInUnitMap& node, const CProject& project);
void UpdateWiringEntity(COutUnitMap& node);
