#pragma once

#include <QString>

class CEquipmentMap;
class COutUnit;

// Kinds of the palette's tiles: what a drop puts into the tree.
enum TileKind
{
    kTileIndoorUnit = 1,
    kTileJoint = 2,
    kTileDistributor = 3,
    kTileMsBox = 4,
};

// What the placement rules need to know of a system's outdoor unit.
struct OutdoorFeatures
{
    bool hasPipeRule = false;
    bool threePipe = false; // takes MS boxes
    bool fourWay = false;   // takes four-way distributors

    static OutdoorFeatures Of(const COutUnit& unit);
};

// The largest rated cooling capacity (kW) an indoor unit on a distributor outlet may have.
constexpr double kDistributorUnitLimit = 7.1;
// The most indoor units an MS box serves.
constexpr int kMsBoxPlaces = 4;

// Why a tile may not be dropped on the target node (an empty slot, a unit or a branch part):
// the untranslated message, empty when the drop may go on. The system is a three-pipe system
// when threePipeSystem is set.
QString DropRefusal(int tileKind, const CEquipmentMap& target, const OutdoorFeatures& outdoor,
                    bool threePipeSystem);

// Whether a node of the tile's kind may hang in a slot of the parent: below a distributor only
// indoor units, anywhere else every kind.
bool SlotAccepts(const CEquipmentMap& parent, int tileKind);
