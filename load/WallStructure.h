#pragma once

#include "load/Harmonics.h"

#include <array>
#include <vector>

// One layer of a wall or roof, listed from the room side (first) to the outside (last).
// For the first and last layer the conductivity holds the surface heat-transfer coefficient.
struct WALLSTRUCT
{
    double m_dbThickness = 0.0;    // m
    double m_dbConductivity = 0.0; // W/mK, or W/m²K for a surface layer
    double m_dbLayerDensity = 0.0; // kg/m³
    double m_dbSpecificHeat = 0.0; // kJ/kgK
    double m_dbCorrection = 1.0;   // divides the layer's resistance in the harmonic calculation

    bool operator==(const WALLSTRUCT&) const = default;
};

using WallLayers = std::vector<WALLSTRUCT>;

// Inner surface, cement mortar, insulation, brick, outer surface.
WallLayers DefaultWallStructure();

// The damping and delay of the structure for each harmonic n = 1..12 of the outside
// temperature: the amplitude ratio (decrement factor) and the phase in radians.
struct WallResponse
{
    double coefficient = 0.0; // K_s, W/m²K
    std::array<double, HarmonicCount> ratio{};
    std::array<double, HarmonicCount> phase{};
};

// Needs at least 3 layers.
double StructureCoefficient(const WallLayers& layers);
WallResponse WallTransfer(const WallLayers& layers);
