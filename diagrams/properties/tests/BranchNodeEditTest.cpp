#include "diagrams/properties/BranchNodeEdit.h"

#include "core/base/NumberInput.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/Units.h"
#include "diagrams/properties/testing/PropertiesFixture.h"

namespace {

TEST(NumberInput, ReadsTheCLocaleAndSaysWhyItRefuses)
{
    struct Case
    {
        const char* text;
        std::optional<double> value;
        const char* refusal;
    };
    const Case cases[] = {
        {"2.5", 2.5, ""},
        {" 2.5 ", 2.5, ""},
        {"0", 0.0, ""},
        {"10", 10.0, ""},
        {"2,5", std::nullopt, "Please enter a number."},
        {"abc", std::nullopt, "Please enter a number."},
        {"", std::nullopt, "Please enter a number."},
        {"3m", std::nullopt, "Please enter a number."},
        {"-0.5", std::nullopt, "Please enter a number between 0 and 10."},
        {"10.01", std::nullopt, "Please enter a number between 0 and 10."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString refusal = QStringLiteral("stale");
        EXPECT_EQ(ReadNumberInput(QString::fromUtf8(c.text), refusal, 0.0, 10.0), c.value);
        EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
    }
}

TEST(BranchModels, TheModelOneSizeDownAndUpAroundTheCurrentOne)
{
    const QStringList rule{"J-1", "J-2", "J-3", "J-4"};
    struct Case
    {
        QStringList models;
        const char* current;
        QStringList offered;
    };
    const Case cases[] = {
        {rule, "J-1", {"J-1", "J-2"}},
        {rule, "J-2", {"J-1", "J-2", "J-3"}},
        {rule, "J-4", {"J-3", "J-4"}},
        {{"J-1"}, "J-1", {"J-1"}},
        // Not in the list (a tree not yet calculated): every model there is.
        {{"J-1", "", "J-2"}, "", {"J-1", "J-2"}},
        {rule, "j-2", rule},
        // A model listed twice is found at its last place.
        {{"J-1", "J-2", "J-3", "J-2", "J-5"}, "J-2", {"J-3", "J-2", "J-5"}},
        {{}, "J-1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(NeighbourModels(c.models, QString::fromUtf8(c.current)), c.offered);
    }
}

class BranchNodeEdit : public PropertiesFixture
{
protected:
    void SetUp() override
    {
        system = AddSystem("O-224");
        joint = Hang<CMP2Map>(system, Root(system), 0);
        Indoor(system, joint, CMP2Map::kLeft, "I-71");
        Indoor(system, joint, CMP2Map::kRight, "I-56");
    }

    CUnitSystem* system = nullptr;
    CMP2Map* joint = nullptr;
};

TEST_F(BranchNodeEdit, ShowsTheCapacityBelowInThePowerUnit)
{
    struct Case
    {
        int powerUnit;
        const char* line;
    };
    const Case cases[] = {{0, "IU connected capacity: 12.7 kW"},
                          {1, "IU connected capacity: 12700 W"}};
    for (const Case& c : cases) {
        SetUnitChoiceSource([&c] { return UnitChoice{0, c.powerUnit}; });
        EXPECT_EQ(ConnectedCapacityLine(*joint), QString::fromUtf8(c.line));
    }
    SetUnitChoiceSource(nullptr);
}

TEST_F(BranchNodeEdit, OffersTheJointPartsOfTheSystemsRuleOnly)
{
    joint->m_szModel = QStringLiteral("J-2");
    CBranchNodeEdit edit(*joint);
    edit.Refresh();
    EXPECT_EQ(edit.m_Choices, QStringList({"J-1", "J-2", "J-3"}));
    EXPECT_EQ(edit.m_szBranchModel, "J-2");

    // A joint of no model yet (the tree was never calculated) is offered every part of TR,
    // none of another rule.
    joint->m_szModel.clear();
    edit.Refresh();
    EXPECT_EQ(edit.m_Choices, QStringList({"J-1", "J-2", "J-3"}));
}

// OU - top - left: MS box - lower - two units;  right: MS box - unit. The joints above the
// MS boxes carry three pipes, the one below an MS box two.
TEST_F(BranchNodeEdit, AJointIsOfferedThePartsOfThePipesItCarries)
{
    CUnitSystem* three = AddSystem("O-224", "OUT3");
    auto* top = Hang<CMP2Map>(three, Root(three), 0);
    auto* left = Hang<CMSMap>(three, top, CMP2Map::kLeft);
    auto* lower = Hang<CMP2Map>(three, left, 0);
    Indoor(three, lower, CMP2Map::kLeft, "I-28");
    Indoor(three, lower, CMP2Map::kRight, "I-28");
    Indoor(three, Hang<CMSMap>(three, top, CMP2Map::kRight), 0, "I-56");

    struct Case
    {
        const char* what;
        CMP2Map* joint;
        const char* model;
        QStringList offered;
    };
    const Case cases[] = {
        {"above the MS boxes, not sized yet", top, "", {"JM-1"}},
        {"above the MS boxes, sized", top, "JM-1", {"JM-1"}},
        {"below an MS box", lower, "J-1", {"J-1", "J-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.joint->m_szModel = QString::fromUtf8(c.model);
        CBranchNodeEdit edit(*c.joint);
        edit.Refresh();
        EXPECT_EQ(edit.m_Choices, c.offered);
    }
}

TEST_F(BranchNodeEdit, OffersTheMsPartsOfTheRuleAndTheOneDistributorModel)
{
    auto* box = Hang<CMSMap>(system, joint, CMP2Map::kLeft);
    CBranchNodeEdit boxEdit(*box);
    boxEdit.Refresh();
    EXPECT_EQ(boxEdit.m_Choices, QStringList({"M-1", "M-2"}));
    EXPECT_FALSE(boxEdit.HasLength());

    auto* distributor = Hang<CMP4Map>(system, joint, CMP2Map::kRight);
    CBranchNodeEdit distributorEdit(*distributor);
    distributorEdit.Refresh();
    EXPECT_EQ(distributorEdit.m_Choices, QStringList({"HRZ7-52"}));
    EXPECT_TRUE(distributorEdit.HasLength());
    EXPECT_TRUE(distributorEdit.HasCount());
}

TEST_F(BranchNodeEdit, WritesTheModelAndTheLengthOnlyWhenTheLengthIsANumberInRange)
{
    struct Case
    {
        const char* typed;
        bool written;
        double length;
        const char* message;
    };
    const Case cases[] = {
        {"5", true, 5.0, nullptr},
        {" 12.5 ", true, 12.5, nullptr},
        {"0", true, 0.0, nullptr},
        {"10000", true, 10000.0, nullptr},
        {"10000.01", false, 3.0, "Please enter a number between 0 and 10000."},
        {"-1", false, 3.0, "Please enter a number between 0 and 10000."},
        {"abc", false, 3.0, "Please enter a number."},
        {"", false, 3.0, "Please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        joint->m_szModel = QStringLiteral("J-1");
        joint->m_Pipe.m_dbLength = 3.0;
        user.messages.clear();
        CBranchNodeEdit edit(*joint);
        edit.Refresh();
        edit.m_szBranchModel = QStringLiteral("J-2");
        EXPECT_EQ(edit.Apply(QString::fromUtf8(c.typed), &editor),
                  c.written ? EditResult::Written : EditResult::Refused);
        EXPECT_EQ(joint->m_szModel, c.written ? "J-2" : "J-1");
        EXPECT_EQ(joint->m_Pipe.m_dbLength, c.length);
        EXPECT_EQ(user.messageTexts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
    }
}

TEST_F(BranchNodeEdit, AnUnchangedLengthTextLeavesTheLengthAsItWas)
{
    joint->m_Pipe.m_dbLength = 3.456;
    CBranchNodeEdit edit(*joint);
    edit.Refresh();
    EXPECT_EQ(edit.m_szLength, "3.46");
    EXPECT_EQ(edit.Apply(edit.m_szLength, &editor), EditResult::Written);
    EXPECT_EQ(joint->m_Pipe.m_dbLength, 3.456);
}

TEST_F(BranchNodeEdit, AFewerOutletsCountTakesTheUnitsOffTheOthersOnlyWhenTheUserAgrees)
{
    system = AddSystem("O-224");
    auto* distributor = Hang<CMP4Map>(system, Root(system), 0);
    CInUnitMap* kept = nullptr;
    for (int slot = 0; slot < 4; ++slot) {
        CInUnitMap* unit = Indoor(system, distributor, slot, "I-28");
        if (slot == 1)
            kept = unit;
    }
    const size_t nodes = system->m_EquipmentAr.size();
    CBranchNodeEdit edit(*distributor);
    edit.Refresh();
    edit.m_nCount = 2;
    EXPECT_EQ(edit.NodesBeyondCount(), 2);

    user.answers.push_back(MessageAnswer::Cancel);
    EXPECT_EQ(edit.Apply(edit.m_szLength, &editor), EditResult::Refused);
    EXPECT_EQ(distributor->m_nCount, 4);
    EXPECT_EQ(system->m_EquipmentAr.size(), nodes);
    EXPECT_EQ(editor.rebuilds, 0);

    user.answers.push_back(MessageAnswer::Ok);
    EXPECT_EQ(edit.Apply(edit.m_szLength, &editor), EditResult::Written);
    EXPECT_EQ(distributor->m_nCount, 2);
    EXPECT_EQ(system->m_EquipmentAr.size(), nodes - 2);
    EXPECT_EQ(distributor->Child(1), kept);
    EXPECT_EQ(distributor->Child(2)->m_nStyle, kEmptySlot);
    EXPECT_EQ(distributor->Child(3)->m_nStyle, kEmptySlot);
    EXPECT_EQ(editor.rebuilds, 1);

    // Raising the count again asks nothing and brings nothing back.
    edit.m_nCount = 4;
    EXPECT_EQ(edit.Apply(edit.m_szLength, &editor), EditResult::Written);
    EXPECT_EQ(distributor->Child(3)->m_nStyle, kEmptySlot);
    EXPECT_EQ(user.messages.size(), 2);
}

TEST_F(BranchNodeEdit, ACountChosenAndNotConfirmedIsForgottenAtTheNextShowing)
{
    system = AddSystem("O-224");
    auto* distributor = Hang<CMP4Map>(system, Root(system), 0);
    CBranchNodeEdit edit(*distributor);
    edit.Refresh();
    edit.m_nCount = 1;
    edit.m_szBranchModel = QStringLiteral("other");
    edit.Refresh();
    EXPECT_EQ(edit.m_nCount, 4);
    EXPECT_EQ(edit.m_szBranchModel, "HRZ7-52");
    EXPECT_EQ(edit.Apply(QStringLiteral("4"), &editor), EditResult::Written);
    EXPECT_EQ(distributor->m_nCount, 4);
}

TEST_F(BranchNodeEdit, ANodeDeletedWhileTheDialogIsOpenIsNotWritten)
{
    CBranchNodeEdit edit(*joint);
    edit.Refresh();
    system->RemoveEquipment(joint); // frees the joint without its view telling the dialog
    EXPECT_EQ(edit.m_node.Get(), nullptr);
    EXPECT_EQ(edit.Apply(QStringLiteral("5"), &editor), EditResult::Gone);
    edit.Refresh(); // reads nothing
    EXPECT_EQ(editor.repaints, 0);

    CBranchNodeEdit forgotten(*Hang<CMP2Map>(system, Root(system), 0));
    forgotten.m_node.Forget();
    EXPECT_EQ(forgotten.Apply(QStringLiteral("5"), &editor), EditResult::Gone);
}

TEST_F(BranchNodeEdit, AnEditRecalculatesASystemWhoseCalculationPassedKeepingItsSizes)
{
    CUnitSystem* calculated = CalculatedSystem();
    auto* calculatedJoint = static_cast<CMP2Map*>(Root(calculated)->Child(0));
    // A size the user chose in the pipe dialog stays through the sizing after the edit.
    CEquipmentMap* unit = calculatedJoint->Child(CMP2Map::kLeft);
    unit->m_Pipe.m_szGasPipe = QStringLiteral("Φ19.05*1.2");
    unit->m_Pipe.m_nSizedByHand = kHandGas;
    CBranchNodeEdit edit(*calculatedJoint);
    edit.Refresh();
    EXPECT_EQ(edit.Apply(QStringLiteral("4"), &editor), EditResult::Written);
    EXPECT_EQ(editor.calculations, 1);
    EXPECT_EQ(editor.repaints, 1);
    EXPECT_EQ(calculated->m_bCalcPassed, 1);
    EXPECT_EQ(unit->m_Pipe.m_szGasPipe, "Φ19.05*1.2");

    // A system never calculated is only repainted.
    CBranchNodeEdit drawing(*joint);
    drawing.Refresh();
    EXPECT_EQ(drawing.Apply(QStringLiteral("4"), &editor), EditResult::Written);
    EXPECT_EQ(editor.calculations, 1);
    EXPECT_EQ(editor.repaints, 2);
}

} // namespace
