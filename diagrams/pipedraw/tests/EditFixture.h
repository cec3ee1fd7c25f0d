#pragma once

#include "core/base/tests/PrintQString.h"
#include "core/services/ProductIndex.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "diagrams/pipedraw/EditHost.h"
#include "project/Project.h"

#include <QHash>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

// The project's side of the windows: only the selection method matters here.
class MethodHost : public IProjectHost
{
public:
    int SelectionMode() const override { return selectionMode; }
    void SetSelectionMode(int mode) override { selectionMode = mode; }
    int selectionMode = 0;
};

// Stands in for the editor's dialogs and neighbours, answering from queues.
class FakeEditHost : public IPipingEditHost
{
public:
    int AskDeleteChoice() override
    {
        ++deleteQuestions;
        return deleteChoice;
    }
    // Each opening of the new unit's dialog takes the next model (its number / 10 is its
    // rated cooling); an empty model, or none left, cancels.
    bool EditNewIndoorUnit(CInUnitMap& node) override;
    void DetachWiring(CUnitSystem&) override { ++wiringDetached; }
    void ReleaseUnitTiles(const QList<CUnit*>& units) override { released += units; }
    void ClearLaterSteps() override { ++laterStepsCleared; }

    int deleteChoice = -1;
    int deleteQuestions = 0;
    std::deque<QString> dialogModels;
    int dialogs = 0;
    int wiringDetached = 0;
    QList<CUnit*> released;
    int laterStepsCleared = 0;
};

// A small product database and a project for the editing rules. Outdoor products of series "S",
// refrigerant R410A: "OUT" takes four-way distributors, "OUT3" is a three-pipe unit, "NORULE"
// has no pipe rule. The rule's MS boxes take at most 16 kW. Indoor product "IN".
class EditFixture : public ::testing::Test
{
protected:
    EditFixture();
    ~EditFixture() override;

    // A system of the outdoor product with its root, drawn by load (0) or directly (1).
    CUnitSystem* AddSystem(const char* product = "OUT");
    // The tree below the root (TreeText.h). Units chosen by load get a row of the project,
    // listed by the system; units drawn directly get theirs from the system.
    QHash<QString, CEquipmentMap*> Build(CUnitSystem* system, const char* text);
    // An indoor unit of the model (its number / 10 kW) in series "S", R410A.
    static CUnit Unit(const QString& model, const char* series = "S");

    void SetMethod(int method) { projectHost.selectionMode = method; }
    static QStringList Texts(const std::vector<const char*>& texts);

    InteractionRecorder user;
    MethodHost projectHost;
    CProject project;
    FakeEditHost host;

private:
    TempProgramFolder m_folder;
    CAdoConnection m_db;
    CProductIndex m_index;
    std::vector<std::unique_ptr<CUnit>> m_Units; // shown by nodes drawn directly until added
};
