#include "diagrams/piping/PipeMeasures.h"

#include "project/UnitSystem.h"

#include <algorithm>
#include <cmath>

CPipeMeasures::CPipeMeasures(const CUnitSystem* system) : m_pSystem(system) {}

int CPipeMeasures::NodeCount() const
{
    return m_pSystem ? int(m_pSystem->m_EquipmentAr.size()) : 0;
}

const CEquipmentMap* CPipeMeasures::Root() const
{
    return NodeCount() > 0 ? m_pSystem->m_EquipmentAr[0].get() : nullptr;
}

const CEquipmentMap* CPipeMeasures::SecondNode() const
{
    return NodeCount() > 1 ? m_pSystem->m_EquipmentAr[1].get() : nullptr;
}

std::vector<const CEquipmentMap*> CPipeMeasures::IndoorUnits() const
{
    std::vector<const CEquipmentMap*> units;
    for (int i = 0; i < NodeCount(); ++i)
        if (m_pSystem->m_EquipmentAr[size_t(i)]->m_nStyle == kIndoorUnit)
            units.push_back(m_pSystem->m_EquipmentAr[size_t(i)].get());
    return units;
}

std::vector<double> CPipeMeasures::IndoorHeights() const
{
    std::vector<double> heights;
    if (const CEquipmentMap* root = Root())
        for (const CEquipmentMap* unit : IndoorUnits())
            heights.push_back(unit->m_Coordinate[2] - root->m_Coordinate[2]);
    return heights;
}

double CPipeMeasures::LengthUp(const CEquipmentMap* node, Along along,
                               const CEquipmentMap* stop) const
{
    if (NodeCount() <= 1)
        return 0;
    const CEquipmentMap* root = Root();
    double sum = 0;
    // A damaged tree could lead round in a circle; no real chain is longer than the list.
    for (int steps = 0; node && node != root && node != stop && steps < NodeCount(); ++steps) {
        sum += along == Along::Actual ? node->m_Pipe.m_dbLength : node->GetEquivalentLength();
        node = node->m_pParent;
    }
    return sum;
}

double CPipeMeasures::GetTotalPipeLength() const
{
    double sum = 0;
    for (int i = 1; i < NodeCount(); ++i) {
        const CEquipmentMap& node = *m_pSystem->m_EquipmentAr[size_t(i)];
        if (node.m_nStyle != kOutdoorUnit)
            sum += node.GetEquivalentLength();
    }
    return sum;
}

double CPipeMeasures::GetActualLengthToOU(const CEquipmentMap* node) const
{
    return LengthUp(node, Along::Actual, nullptr);
}

double CPipeMeasures::GetEquivalentLengthToOU(const CEquipmentMap* node) const
{
    return LengthUp(node, Along::Equivalent, nullptr);
}

double CPipeMeasures::GetEquivalentLengthBelowFirstNode(const CEquipmentMap* node) const
{
    return LengthUp(node, Along::Equivalent, SecondNode());
}

double CPipeMeasures::GetFarthestActualLength() const
{
    double farthest = 0;
    for (const CEquipmentMap* unit : IndoorUnits())
        farthest = std::max(farthest, GetActualLengthToOU(unit));
    return farthest;
}

double CPipeMeasures::GetFarthestEquivalentLength() const
{
    double farthest = 0;
    for (const CEquipmentMap* unit : IndoorUnits())
        farthest = std::max(farthest, GetEquivalentLengthToOU(unit));
    return farthest;
}

double CPipeMeasures::GetLengthAfterFirstBranch() const
{
    if (NodeCount() <= 2)
        return 0;
    double farthest = 0;
    for (const CEquipmentMap* unit : IndoorUnits())
        farthest = std::max(farthest, GetEquivalentLengthBelowFirstNode(unit));
    return farthest;
}

double CPipeMeasures::GetShortestLengthAfterFirstBranch() const
{
    if (!m_pSystem)
        return -1;
    if (NodeCount() <= 2)
        return 0;
    double nearest = 10000;
    for (const CEquipmentMap* unit : IndoorUnits())
        nearest = std::min(nearest, GetEquivalentLengthBelowFirstNode(unit));
    return nearest;
}

double CPipeMeasures::GetMaxRiseAboveOU() const
{
    double rise = 0;
    for (double h : IndoorHeights())
        rise = std::max(rise, h);
    return rise;
}

double CPipeMeasures::GetMaxDropBelowOU() const
{
    double drop = 0;
    for (double h : IndoorHeights())
        if (h <= 0 && h < drop)
            drop = h;
    return drop;
}

double CPipeMeasures::GetMaxIUHeightDifference() const
{
    double largest = 0;
    for (double h : IndoorHeights())
        if (std::fabs(h) > std::fabs(largest))
            largest = h;
    return largest;
}

double CPipeMeasures::GetMaxIUHeightSpread() const
{
    const std::vector<double> heights = IndoorHeights();
    if (heights.size() < 2)
        return 0;
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    return *high - *low;
}
