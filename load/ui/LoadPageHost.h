#pragma once

// What the floor and room page needs of the main window beyond the project.
class ILoadPageHost
{
public:
    virtual ~ILoadPageHost() = default;
    // Marks sub-step n of step 3's bar: 0 floors, 1 rooms, 2 room loads.
    virtual void SetSubStep(int n) {}
    // The project's systems are gone: the steps from grouping on are to be passed again.
    virtual void ClearSystemSteps() {}
};
