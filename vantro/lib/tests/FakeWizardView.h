/*
 * Stands in for the main window so that navigation code can run without one. Most requests append
 * their name, some with arguments, to one list in order of arrival, so a test can check sequence
 * as well as content. Page requests also move a single step number, from which page visibility is
 * then worked out. Checks return values held in public fields, which a test sets before it drives
 * the navigation.
 */
#pragma once

#include "vantro/lib/WizardView.h"

#include <QStringList>
#include <functional>
#include <map>

// The main window as the navigation sees it: records what it was asked to do, shows one
// step's page at a time, and answers the pages' checks as the test sets them.
class FakeWizardView : public IWizardView
{
public:
    QStringList calls;
    int shownStep = -1; // -1 none, 0 the start screen
    bool workflowButtons = false;
    // Holds only buttons that were set at least once, each with its latest state; reading a
    // missing one with [] would insert it as false.
    std::map<StepButton, bool> buttons;
    int grouping = 1, ratio = 1, allSystems = 1, drawn = 1;
    bool drawsByLoad = true;
    bool pipingEditor = true;
    // Runs after the call is recorded and before allSystems is read, so it can still change the
    // result; when empty it is skipped.
    std::function<void()> calculating; // what calculating every system does besides

    void ShowStepPage(int step) override
    {
        calls << QStringLiteral("ShowStepPage(%1)").arg(step);
        shownStep = step;
    }
    void HideAllPages() override
    {
        calls << "HideAllPages";
        shownStep = -1;
    }
    void ShowStartScreen(bool show) override
    {
        calls << (show ? "ShowStartScreen" : "HideStartScreen");
        // Hiding leaves shownStep alone: after ShowStepPage(3), hiding the start screen keeps 3,
        // but a shown start screen stays at 0 until another page call.
        if (show)
            shownStep = 0;
    }
    bool IsPageVisible(WizardPageId page) const override
    {
        const std::map<WizardPageId, int> steps = {
            {WizardPageId::Project, 1},     {WizardPageId::Load, 3},
            {WizardPageId::IUSelection, 4}, {WizardPageId::IUGroup, 5},
            {WizardPageId::OUSelection, 6}, {WizardPageId::Piping, 7},
            {WizardPageId::Controller, 8},  {WizardPageId::Wiring, 9},
            {WizardPageId::Result, 10},     {WizardPageId::Complete, 11}};
        // Step 2 has no entry, so no page counts as visible there; at() throws for a page missing
        // from the table.
        return steps.at(page) == shownStep;
    }
    void SetSubStep(StepBar bar, int n) override
    {
        calls << QStringLiteral("SetSubStep(%1,%2)").arg(int(bar)).arg(n);
    }
    void SetStepButtonEnabled(StepButton button, bool enabled) override
    {
        buttons[button] = enabled;
    }
    void ShowWorkflowButtons(bool show) override { workflowButtons = show; }
    void ShowSystemPanel(bool show) override
    {
        calls << (show ? "ShowSystemPanel" : "HideSystemPanel");
    }
    // Leaves no entry in calls, so a test comparing that list cannot see this request.
    void HideResultPanel() override {}
    void HidePalette() override { calls << "HidePalette"; }
    void HideLoadIndexList() override {}
    void ForgetEstimateRoom() override { calls << "ForgetEstimateRoom"; }
    int CheckSystemGrouping() override
    {
        calls << "CheckSystemGrouping";
        return grouping;
    }
    int CheckCombinationRatio() override
    {
        calls << "CheckCombinationRatio";
        return ratio;
    }
    int CalculateAllSystems() override
    {
        calls << "CalculateAllSystems";
        if (calculating)
            calculating();
        return allSystems;
    }
    int CheckAllSystemsDrawn(int calculation) override
    {
        calls << "CheckAllSystemsDrawn";
        // Passes the calculation's result through: 2 stays 2 while drawn is nonzero, and a
        // calculation of 0 gives 0 even then.
        return drawn ? calculation : 0;
    }
    void BuildWires() override { calls << "BuildWires"; }
    void DrawAllWiring() override { calls << "DrawAllWiring"; }
    void CalculateAllOnPanel() override { calls << "CalculateAllOnPanel"; }
    void WriteResultReport() override { calls << "WriteResultReport"; }
    bool HasPipingEditor() const override { return pipingEditor; }
    int CalculateSystem(int resizePipes) override
    {
        calls << QStringLiteral("CalculateSystem(%1)").arg(resizePipes);
        return 1;
    }
    void PrintDrawing() override { calls << "PrintDrawing"; }
    bool ProjectPageDrawsByLoad() const override { return drawsByLoad; }
    QObject* Owner() override { return nullptr; }
};
