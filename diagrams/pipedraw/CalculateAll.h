#pragma once

#include <QString>

class CProject;
class CUnitSystem;

// What calculating every system asks of the windows: the progress window, the switch of the
// current system (the page, its palette and the editor, which draws the system's tree) and the
// calculation of the system shown.
class ICalculateAllHost
{
public:
    virtual ~ICalculateAllHost() = default;
    // The progress window shows the text and its bar the position (of count); false once the
    // user cancelled. The window closes when the host's Finish is called.
    virtual bool Progress(const QString& text, int position, int count) = 0;
    virtual void Finish() = 0;
    virtual void MakeCurrent(CUnitSystem& system) = 0;
    // The piping calculation of the current system without resizing its pipes: 1 passed.
    virtual int CalculateCurrent() = 0;
};

// Calculates every system of the project in turn and checks that each is drawn: 1 lets the
// wizard leave the piping step. Every system is calculated and every result counts (a system
// that failed is never hidden by a later one that passed, nor by a drawing left on disk from
// an earlier run), except a system that passed from what it reads as it is now (the project,
// the language, the method) and whose drawing is still the one it wrote: that one keeps its
// result and its mark. The last system ends current either way. A cancel stops between two systems,
// so each is left either as it was or fully calculated, and keeps the wizard on the step. The
// progress window is closed on every way out. By load, every row of a system must be placed
// in its tree.
int CalculateAllSystems(CProject& project, ICalculateAllHost& host, int selectionMode);
