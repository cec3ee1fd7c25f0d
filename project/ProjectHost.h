#pragma once

#include <QDateTime>

class IPipingCanvas;
struct CControllerCatalogue;

// What the project model needs of the main window, its pages and editors. The model is
// headless: the programs install their windows behind this interface, tests a fake, and with
// nothing installed the defaults below answer (pages ready, no canvas, no catalogue).
class IProjectHost
{
public:
    virtual ~IProjectHost() = default;

    // 0 while start-up has not created the wizard pages: nothing is saved or read then.
    virtual int PagesReady() const { return 1; }
    // The main window's time of the last save and its title.
    virtual void SetLastSaveTime(const QDateTime& time) {}
    virtual void RefreshTitle() {}
    // The main window's save style: 1 saves after every edit.
    virtual int SaveStyle() const { return 0; }
    // The main window's copy of the selection method: 1 drawing directly.
    virtual int SelectionMode() const { return 0; }
    virtual void SetSelectionMode(int mode) {}
    // The project page's "Detailed Calculation" check box.
    virtual void SetDetailedCalculation(int checked) {}
    // Pages and editors drop their current system and empty the piping and wiring diagrams.
    virtual void ForgetSystems() {}
    virtual IPipingCanvas* PipingCanvas() { return nullptr; }
    virtual CControllerCatalogue* ControllerCatalogue() { return nullptr; }
};
