/*
 * Lets a test follow the main window's calls to its pages without their real work. The factory
 * owns one PageCalls and passes it by reference to the fake pages, which append a name for each
 * overridden call and return the answers stored there; the remaining pages are the plain classes
 * and log nothing. Since the pages hold only that reference, the factory must outlive the window
 * using them.
 */
#pragma once

#include "core/ui/WizardPages.h"
#include "vantro/ui/PageFactory.h"

#include <QStringList>

// Pages that record which entry points the main window called, and checks that answer as
// the test says; the factory hands them to the main window.
struct PageCalls
{
    // Entries stand in call order, so comparing the whole list also catches repeated or misplaced
    // calls. A test clears it to look at one step alone.
    QStringList calls;
    // Answers handed back by the checks. They start at 1; a test sets one to 0 to make that check
    // fail.
    int grouping = 1, ratio = 1, allSystems = 1, drawn = 1;
    QList<int> browseModes;
};

// The overrides do not call their base versions, so no system is calculated or forgotten.
class FakeDrawingPage : public CDrawingPage
{
public:
    FakeDrawingPage(PageCalls& log, QWidget* parent) : CDrawingPage(parent), m_log(log) {}
    void HidePalette() override { m_log.calls << "HidePalette"; }
    int CalculateAllSystems() override
    {
        m_log.calls << "CalculateAllSystems";
        return m_log.allSystems;
    }
    void ForgetSystems() override { m_log.calls << "Drawing.ForgetSystems"; }
    PageCalls& m_log;
};

class FakeIUGroupPage : public CIUGroupPage
{
public:
    FakeIUGroupPage(PageCalls& log, QWidget* parent) : CIUGroupPage(parent), m_log(log) {}
    // The prefix tells this call from the result page's UpdateTexts in the shared list.
    void UpdateTexts() override { m_log.calls << "IUGroup.UpdateTexts"; }
    void FillGrid() override { m_log.calls << "IUGroup.FillGrid"; }
    int CheckSystemGrouping() override
    {
        m_log.calls << "CheckSystemGrouping";
        return m_log.grouping;
    }
    PageCalls& m_log;
};

class FakeOUSelectionPage : public COUSelectionPage
{
public:
    FakeOUSelectionPage(PageCalls& log, QWidget* parent) : COUSelectionPage(parent), m_log(log) {}
    int CheckCombinationRatio() override
    {
        m_log.calls << "CheckCombinationRatio";
        return m_log.ratio;
    }
    PageCalls& m_log;
};

class FakeWiringPage : public CWiringPage
{
public:
    FakeWiringPage(PageCalls& log, QWidget* parent) : CWiringPage(parent), m_log(log) {}
    // Passes the caller's calculation result through when drawn is set: 1 stays 1, and a failed 0
    // stays 0. With drawn at 0 the answer is 0 whatever came in.
    int CheckAllSystemsDrawn(int calculation) override
    {
        m_log.calls << "CheckAllSystemsDrawn";
        return m_log.drawn ? calculation : 0;
    }
    void BuildWires() override { m_log.calls << "BuildWires"; }
    PageCalls& m_log;
};

class FakeResultPage : public CResultPage
{
public:
    FakeResultPage(PageCalls& log, QWidget* parent) : CResultPage(parent), m_log(log) {}
    // Visibility is read at the moment of the call, so a report written too late appears as a
    // different entry.
    void WriteResultReport() override
    {
        // The report is written while no page shows.
        m_log.calls << (isVisible() ? "WriteResultReport(shown)" : "WriteResultReport");
    }
    void UpdateTexts() override { m_log.calls << "Result.UpdateTexts"; }
    PageCalls& m_log;
};

class FakePageFactory : public IPageFactory
{
public:
    // Mutable because the interface's functions are const, yet the pages need a writable log and
    // RunBrowseDlg adds to it.
    mutable PageCalls log;
    CDrawingPage* CreateDrawingPage(QWidget* parent) const override
    {
        return new FakeDrawingPage(log, parent);
    }
    CLoadPage* CreateLoadPage(QWidget* parent) const override { return new CLoadPage(parent); }
    CIUSelectionPage* CreateIUSelectionPage(QWidget* parent) const override
    {
        return new CIUSelectionPage(parent);
    }
    CIUGroupPage* CreateIUGroupPage(QWidget* parent) const override
    {
        return new FakeIUGroupPage(log, parent);
    }
    COUSelectionPage* CreateOUSelectionPage(QWidget* parent) const override
    {
        return new FakeOUSelectionPage(log, parent);
    }
    CResultPage* CreateResultPage(QWidget* parent) const override
    {
        return new FakeResultPage(log, parent);
    }
    CWiringPage* CreateWiringPage(QWidget* parent) const override
    {
        return new FakeWiringPage(log, parent);
    }
    CControllerPage* CreateControllerPage(QWidget* parent) const override
    {
        return new CControllerPage(parent);
    }
    CEndPage* CreateEndPage(QWidget* parent) const override { return new CEndPage(parent); }
    // Only notes the mode; no dialog opens that would wait for an answer.
    void RunBrowseDlg(QWidget*, int mode) const override { log.browseModes << mode; }
};
