#pragma once

#include <vector>

class CEquipmentMap;
class CUnitSystem;

// Lengths (m) along a system's piping tree and heights (m) of its indoor units against the
// outdoor unit. Without a system, or with the outdoor unit alone, every measure is 0 unless
// said otherwise. Indoor units are taken in list order; of equal candidates the first wins.
class CPipeMeasures
{
public:
    explicit CPipeMeasures(const CUnitSystem* system);

    // Equivalent lengths of every pipe.
    double GetTotalPipeLength() const;
    // Along the pipes from the node up to the outdoor unit, whose own pipe is not counted.
    double GetActualLengthToOU(const CEquipmentMap* node) const;
    double GetEquivalentLengthToOU(const CEquipmentMap* node) const;
    // The same, stopping also at the second node of the list (its pipe not counted).
    double GetEquivalentLengthBelowFirstNode(const CEquipmentMap* node) const;
    double GetFarthestActualLength() const;
    double GetFarthestEquivalentLength() const;
    // 0 with two nodes or fewer.
    double GetLengthAfterFirstBranch() const;
    // 10000 without indoor units, 0 with two nodes or fewer, -1 without a system.
    double GetShortestLengthAfterFirstBranch() const;
    // Highest indoor unit above the outdoor unit (0 when none is above).
    double GetMaxRiseAboveOU() const;
    // Deepest indoor unit at or below the outdoor unit, negative (0 when none).
    double GetMaxDropBelowOU() const;
    // The indoor unit's height difference to the outdoor unit of largest magnitude, signed.
    double GetMaxIUHeightDifference() const;
    // Highest less lowest indoor unit; 0 with fewer than two.
    double GetMaxIUHeightSpread() const;

private:
    enum class Along
    {
        Actual,
        Equivalent
    };
    double LengthUp(const CEquipmentMap* node, Along along, const CEquipmentMap* stop) const;
    const CEquipmentMap* Root() const;
    const CEquipmentMap* SecondNode() const;
    std::vector<const CEquipmentMap*> IndoorUnits() const;
    // Indoor-unit heights less the outdoor unit's.
    std::vector<double> IndoorHeights() const;
    int NodeCount() const;

    const CUnitSystem* m_pSystem;
};
