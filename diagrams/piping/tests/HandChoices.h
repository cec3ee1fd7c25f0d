#pragma once

#include "diagrams/piping/Material.h"
#include "diagrams/piping/PipeSizing.h"
#include "diagrams/piping/tests/MaterialLines.h"
#include "diagrams/piping/tests/WorkedExamples.h"
#include "diagrams/properties/BranchNodeEdit.h"
#include "diagrams/properties/PipeEdit.h"

// The user's choices made as in the dialogs: the pipe dialog's boxes (an empty text leaves a
// box as shown) and the joint dialog's model, each confirmed with OK, after which a system that
// passed is calculated again keeping them.
class HandChoices : public WorkedExamples
{
protected:
    void ChooseSizes(CEquipmentMap* node, const char* liquid, const char* gas,
                     const char* gas1 = "")
    {
        CPipeEdit edit(*node);
        edit.Refresh();
        if (*liquid)
            edit.ChooseLiquid(QString::fromUtf8(liquid));
        if (*gas)
            edit.ChooseGas(QString::fromUtf8(gas));
        if (*gas1)
            edit.ChooseGas1(QString::fromUtf8(gas1));
        EXPECT_EQ(edit.Apply(edit.m_szLength, &host), EditResult::Written);
    }
    void ChooseModel(CEquipmentMap* node, const char* model)
    {
        CBranchNodeEdit edit(static_cast<CBranchMap&>(*node));
        edit.Refresh();
        edit.m_szBranchModel = QString::fromUtf8(model);
        EXPECT_EQ(edit.Apply(edit.m_szLength, &host), EditResult::Written);
    }
    // NEXT, Calculate All, a dialog's edit: sized again, the user's choices kept.
    int CalculateKeepingChoices(const Example& ex)
    {
        user.messages.clear();
        return calculation.CalculateSystem(ex.system, 0);
    }
    // The ways a system is calculated: NEXT sizes it again keeping the user's choices; the
    // manager's and the canvas's Calculate size it all anew, and put the choices back when they
    // fail.
    struct Way
    {
        const char* name;
        std::function<void(CPipingCalculation&, CUnitSystem*)> calculate;
    };
    static std::vector<Way> Ways(bool fullSizingsOnly = false)
    {
        std::vector<Way> ways = {
            {"the manager's Calculate",
             [](CPipingCalculation& c, CUnitSystem* s) {
                 c.CalculateSystem(s, 1);
             }},
            {"the canvas's Calculate",
             [](CPipingCalculation& c, CUnitSystem* s) {
                 c.OnCalculate(s);
             }},
        };
        if (!fullSizingsOnly)
            ways.insert(ways.begin(), {"NEXT", [](CPipingCalculation& c, CUnitSystem* s) {
                                           c.CalculateSystem(s, 0);
                                       }});
        return ways;
    }
    static QString Model(const CEquipmentMap* node)
    {
        return static_cast<const CBranchMap*>(node)->m_szModel;
    }
    // The heat-recovery example's J3 given the gas Φ19.05, the second gas Φ15.88 and the model
    // FQH-02 by hand; then its MS boxes taken away, r and s hung on it in their places.
    void TakeBoxesFromAJointSizedByHand(const Example& ex, CEquipmentMap* j3)
    {
        ChooseSizes(j3, "", "Φ19.05*1.2", "Φ15.88*1.0");
        ChooseModel(j3, "FQH-02");
        EXPECT_EQ(Sizes(j3), "Φ9.52*0.8/Φ19.05*1.2/Φ15.88*1.0");
        EXPECT_EQ(j3->m_Pipe.m_nSizedByHand, kHandGas | kHandGas1);
        for (const char* box : {"M1", "M2"}) {
            CEquipmentMap* unit = ex[box]->Child(0);
            j3->SetChild(j3->FindSlot(ex[box]), unit);
            ex.system->RemoveEquipment(ex[box]);
        }
        NumberPipes(*ex.system); // as the drawing numbers its nodes
        ASSERT_EQ(j3->m_nNo, 4);
    }
    // What the user is told of models chosen by hand that the rule's replaced.
    static QString ToldReplaced(const char* replaced)
    {
        return QStringLiteral("The branch joint models chosen by hand do not fit the pipes their "
                              "joints now carry; the pipe rule's models are taken:\n") +
               QString::fromUtf8(replaced);
    }
    // What two calculations keeping the choices leave of a joint whose tree changed: the first
    // tells of the model replaced, the second nothing more.
    struct JointAfter
    {
        const char* replaced; // "(number) hand model → rule's model"
        const char* sizes;
        const char* model;
        int byHand;
        const char* charge;
        std::vector<const char*> pipeLines; // of the material list
    };
    void ExpectToldOnce(const Example& ex, const CEquipmentMap* joint, const JointAfter& after)
    {
        for (const QStringList& told : {QStringList{ToldReplaced(after.replaced)}, QStringList()}) {
            EXPECT_EQ(CalculateKeepingChoices(ex), 1);
            EXPECT_EQ(user.messageTexts(), told);
            EXPECT_EQ(Sizes(joint), QString::fromUtf8(after.sizes));
            EXPECT_EQ(Model(joint), QString::fromUtf8(after.model));
            EXPECT_FALSE(static_cast<const CBranchMap*>(joint)->m_bModelByHand);
            EXPECT_EQ(joint->m_Pipe.m_nSizedByHand, after.byHand);
            EXPECT_EQ(ex.system->m_ResultLines.value(2),
                      QStringLiteral("Additional Refrigerant: ") + QString::fromUtf8(after.charge));
            CMaterial material(ex.system);
            material.BuildFromSystem();
            const QStringList pipes = PipeLines(material);
            for (const char* line : after.pipeLines)
                EXPECT_TRUE(pipes.contains(QString::fromUtf8(line)))
                    << line << " in " << pipes.join(" | ").toStdString();
        }
    }
};
