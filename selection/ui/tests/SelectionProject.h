#pragma once

#include "core/testing/InteractionRecorder.h"
#include "core/ui/testing/FakeMainDlg.h"
#include "project/tests/ProjectBuilder.h"

// What the selection pages work with: the project with its host, the main window, and the
// user, who answers from the recorder's queue.
struct SelectionProject
{
    SelectionProject() { project.SetHost(&host); }

    // Rooms 1001, an office of 7 kW, and 1002, a hall of 3.55 kW, without rows.
    void AddOfficeAndHall()
    {
        CFloor* floor = project.AddFloor();
        office = build::Room(floor, "Office", "7000");
        hall = build::Room(floor, "Hall", "3550");
    }

    InteractionRecorder user;
    FakeMainDlg main{kStepIUSelection, StepBar::Selection};
    FakeHost host;
    CProject project;
    CRoom* office = nullptr;
    CRoom* hall = nullptr;
};
