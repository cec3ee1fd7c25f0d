#pragma once

#include "core/services/Language.h"
#include "core/services/ProductIndex.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "diagrams/piping/PipingCalculationHost.h"
#include "project/Project.h"

#include <gtest/gtest.h>
#include <memory>

// The piping editor as the dialogs see it: what they asked of it is counted.
class FakeEditor : public IPipingCalculationHost
{
public:
    void MarkCalculationStep() override { ++calculations; }
    void CalcAvailableCapacity(CUnitSystem& system, bool waterSource) override {}
    void RebuildCanvas() override { ++rebuilds; }
    void RepaintNow() override { ++repaints; }

    int calculations = 0, rebuilds = 0, repaints = 0;
};

// The project's selection method, as the main window keeps its copy.
class FakeProjectHost : public IProjectHost
{
public:
    int SelectionMode() const override { return mode; }
    int mode = 0;
};

// A small product database and an empty project, installed as the program's for one test.
//
// Series S, R410A, VRF. Outdoor products (table T_OUT): OUT (four-way distributors), OUTW
// (water source), OUT3 (three pipes); pipe rule TR, limits LIM, charge set CH.
//   O-224 22.4/25.0 kW, single; O-280 28.0/31.5 kW, single, no picture;
//   O-450 45.0/50.0 kW, two modules joined by pipes "Φ19.05*1.0,Φ9.52*0.8" (first) and
//   "Φ15.88*1.0,Φ9.52*0.8" (second), balance pipes, T-shaped parts and branch parts.
// Indoor products: IN (T_IN, fan-speed columns) I-28 2.8, I-56 5.6, I-71 7.1, I-80 8.0 kW;
// INC (T_INC, cooling only) C-36 3.6 kW.
// Rule TR: joints J-1 J-2 J-3, MS boxes M-1 (to 5.6 kW) and M-2 (to 16 kW).
class PropertiesFixture : public ::testing::Test
{
protected:
    PropertiesFixture();
    ~PropertiesFixture() override;

    // 1 drawing directly, 0 according to load.
    void SetSelection(int method);
    CUnitSystem* AddSystem(const char* model, const char* product = "OUT");
    // An indoor unit of product IN (or the product given) with a row of the project, hung in
    // the slot of the parent.
    CInUnitMap* Indoor(CUnitSystem* system, CEquipmentMap* parent, int slot, const char* model,
                       const char* product = "IN", double length = 3.0);
    template <typename Node>
    Node* Hang(CUnitSystem* system, CEquipmentMap* parent, int slot, double length = 3.0)
    {
        auto node = std::make_unique<Node>();
        Node* added = node.get();
        node->m_Pipe.m_dbLength = length;
        system->AddEquipment(std::move(node));
        parent->SetChild(slot, added);
        return added;
    }
    static COutUnitMap* Root(CUnitSystem* system)
    {
        return static_cast<COutUnitMap*>(system->m_EquipmentAr.front().get());
    }
    // A system of O-224 with a joint below it and units of I-71 on both its sides, calculated
    // once so that its pipes are sized and its calculation passed.
    CUnitSystem* CalculatedSystem();

    InteractionRecorder user;
    FakeProjectHost host;
    CProject project;
    FakeEditor editor;

private:
    TempProgramFolder m_folder;
    CAdoConnection m_db;
    CProductIndex m_index;
    std::unique_ptr<CLanguage> m_language;
};
