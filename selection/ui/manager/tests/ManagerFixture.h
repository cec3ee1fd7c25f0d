#pragma once

#include "core/testing/InteractionRecorder.h"
#include "project/tests/ProjectBuilder.h"
#include "selection/ui/manager/SystemManager.h"

#include <QHash>
#include <gtest/gtest.h>

// The piping page as the system manager sees it: records what it was asked, and calculates
// the current system with the result set for its name (passed when none is set).
class RecordingManagerHost : public ISystemManagerHost
{
public:
    explicit RecordingManagerHost(CProject& project) : m_project(project) {}

    void ShowSystem(CUnitSystem* system) override { shown << system; }
    int CalculateSystem(int resizePipes) override
    {
        CUnitSystem* current = m_project.CurrentSystem().Get();
        calculated << (current ? current->m_szSystemName : QStringLiteral("(none)"));
        resizes << resizePipes;
        return current ? results.value(current->m_szSystemName, 1) : 0;
    }
    void MarkCalculationStep() override { ++calculationSteps; }
    void ClearCalculationResult() override { ++resultClears; }
    void ClearLaterSteps() override { ++laterStepResets; }
    bool DrawingVisible() const override { return drawingVisible; }
    void ToggleResultPanel(const QPoint& topLeft) override { toggles << topLeft; }

    QList<CUnitSystem*> shown;
    QStringList calculated;
    QList<int> resizes;
    QHash<QString, int> results;
    int calculationSteps = 0;
    int resultClears = 0;
    int laterStepResets = 0;
    bool drawingVisible = true;
    QList<QPoint> toggles;

private:
    CProject& m_project;
};

// A project of three systems A, B and C of series V4+ with R410A, A current, drawn directly
// or selected by load, and the user, who answers from the recorder's queue.
class ManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.SetHost(&projectHost);
        for (const char* name : {"A", "B", "C"}) {
            CUnitSystem* system = build::System(project, QString::fromLatin1(name));
            system->m_szContents = QStringLiteral("V4+");
            system->m_szRefrigerant = QStringLiteral("R410A");
        }
        project.CurrentSystem().Set(Sys("A"));
    }

    void DrawDirectly(bool on)
    {
        projectHost.selectionMode = on ? 1 : 0;
        project.m_nSelection = on ? 1 : 0;
    }
    CUnitSystem* Sys(const char* name) const
    {
        return project.FindUnitSystem(QString::fromLatin1(name));
    }
    QStringList Names() const
    {
        QStringList names;
        for (const auto& system : project.UnitSystems())
            names << system->m_szSystemName;
        return names;
    }
    QString NameOf(const CUnitSystem* system) const
    {
        return system ? system->m_szSystemName : QStringLiteral("(none)");
    }

    InteractionRecorder user;
    FakeHost projectHost;
    CProject project;
    RecordingManagerHost host{project};
    CSystemManager manager{project, host};
};
