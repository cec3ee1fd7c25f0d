#pragma once

#include <QString>
#include <memory>

class CControllerCatalogue;
class CProject;

// Projects on the delivered catalogue for the report's tests, benchmark and pictures. The
// catalogue is Product.mdb of the program folder, which the caller has put there.
class SampleCatalogue
{
public:
    SampleCatalogue();
    ~SampleCatalogue();
    // Opened, with its product index read.
    bool ok() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// An office building: ten rooms on two floors, served by a heat-pump system, a heat-recovery
// system with its MS boxes and a water-source system, each with its loads, its piping and its
// controllers.
void BuildSampleProject(CProject& project);
// A fourth system for the sample office: a combined outdoor unit of two modules, VCA-728,
// serving twelve ducts of rooms 201 to 212 on a floor of their own, each room with a sensible
// cooling load (its specifications table has all sixteen columns).
void AddCombinedSystem(CProject& project);
// `systems` heat-pump systems of `units` cassettes each, on balanced trees of branch joints, as
// a user leaves a project by load: a hundred rooms to a floor, each room's load estimated by
// its area, a cassette chosen for it, a wired controller at each unit.
void BuildLargeProject(CProject& project, int systems, int units);
// Sizes and checks every system's piping as Calculate All does; returns how many passed.
int CalculateSampleProject(CProject& project);
// Each indoor unit of the sample with a wired controller (the meeting room's a touch one), a
// central controller and a gateway, in the delivered catalogue: what the controller page would
// have given.
void ChooseSampleControllers(CProject& project, CControllerCatalogue& catalogue);
