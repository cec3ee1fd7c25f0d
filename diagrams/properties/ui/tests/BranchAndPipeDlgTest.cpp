#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "diagrams/properties/ui/BranchNodeDlg.h"
#include "diagrams/properties/ui/IndoorUnitDlg.h"
#include "diagrams/properties/ui/OutdoorUnitDlg.h"
#include "diagrams/properties/ui/PipeDlg.h"
#include "diagrams/properties/ui/PropertyDialogs.h"
#include "diagrams/properties/ui/tests/DialogTestFixture.h"

namespace {

class BranchAndPipeDlg : public DialogTest
{
protected:
    void SetUp() override
    {
        SetSelection(1);
        system = AddSystem("O-224");
        joint = Hang<CMP2Map>(system, Root(system), 0, 4.0);
        joint->m_szModel = QStringLiteral("J-2");
        left = Indoor(system, joint, CMP2Map::kLeft, "I-71");
        Indoor(system, joint, CMP2Map::kRight, "I-56");
    }

    CUnitSystem* system = nullptr;
    CMP2Map* joint = nullptr;
    CInUnitMap* left = nullptr;
};

TEST_F(BranchAndPipeDlg, EachKindOfNodeGetsItsOwnDialog)
{
    CUnitSystem* second = AddSystem("O-224");
    auto* distributor = Hang<CMP4Map>(second, Root(second), 0);
    auto* box = Hang<CMSMap>(second, distributor, 0);
    CNILUnitMap slot(nullptr);
    const auto isA = [this](CEquipmentMap& node, auto* kind) {
        const auto dialog = MakeNodePropertyDialog(node, &editor);
        return dynamic_cast<decltype(kind)>(dialog.get()) != nullptr;
    };
    EXPECT_TRUE(isA(*Root(system), static_cast<COutdoorUnitDlg*>(nullptr)));
    EXPECT_TRUE(isA(*left, static_cast<CIndoorUnitDlg*>(nullptr)));
    for (CEquipmentMap* branch : std::initializer_list<CEquipmentMap*>{joint, distributor, box})
        EXPECT_TRUE(isA(*branch, static_cast<CBranchNodeDlg*>(nullptr)));
    EXPECT_EQ(MakeNodePropertyDialog(slot, &editor), nullptr);
    EXPECT_TRUE(dynamic_cast<CPipeDlg*>(MakePipePropertyDialog(*left, &editor).get()));
}

TEST_F(BranchAndPipeDlg, JointDialogWritesTheModelAndLengthChosenOnOk)
{
    CBranchNodeDlg dialog(*joint, &editor);
    dialog.CreateWindow(176, nullptr);
    dialog.ShowWindow(true);
    EXPECT_EQ(dialog.windowTitle(), "Distributor Edit");
    EXPECT_EQ(Items(dialog, "models"), QStringList({"J-1", "J-2", "J-3"}));
    EXPECT_EQ(Find<QComboBox>(dialog, "models")->currentText(), "J-2");
    EXPECT_EQ(Text(dialog, "capacity"), "IU connected capacity: 12.7 kW");
    EXPECT_EQ(Find<QLineEdit>(dialog, "length")->text(), "4.00");

    Find<QComboBox>(dialog, "models")->setCurrentIndex(2);
    EXPECT_EQ(Text(dialog, "model"), "J-3");
    Type(dialog, "length", QStringLiteral("6.5"));
    Click(dialog, "ok");
    EXPECT_EQ(joint->m_szModel, "J-3");
    EXPECT_EQ(joint->m_Pipe.m_dbLength, 6.5);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(editor.repaints, 1);
}

TEST_F(BranchAndPipeDlg, JointDialogCancelAndRefusedLengthWriteNothing)
{
    CBranchNodeDlg dialog(*joint, &editor);
    dialog.ShowWindow(true);
    Find<QComboBox>(dialog, "models")->setCurrentIndex(0);
    Click(dialog, "cancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(joint->m_szModel, "J-2");

    dialog.ShowWindow(true);
    EXPECT_EQ(Find<QComboBox>(dialog, "models")->currentText(), "J-2") << "the choice is forgotten";
    Find<QComboBox>(dialog, "models")->setCurrentIndex(0);
    Type(dialog, "length", QStringLiteral("-1"));
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(user.messageTexts(), QStringList{"Please enter a number between 0 and 10000."});
    EXPECT_EQ(joint->m_szModel, "J-2");
    EXPECT_EQ(joint->m_Pipe.m_dbLength, 4.0);
    EXPECT_EQ(editor.repaints, 0);
}

TEST_F(BranchAndPipeDlg, DistributorDialogLaysTheDrawingOutAgainWhenItsCountChanges)
{
    CUnitSystem* second = AddSystem("O-224");
    auto* distributor = Hang<CMP4Map>(second, Root(second), 0);
    CBranchNodeDlg dialog(*distributor, &editor);
    dialog.ShowWindow(true);
    EXPECT_EQ(dialog.windowTitle(), "Four divergence box Edit");
    EXPECT_EQ(Items(dialog, "models"), QStringList{"HRZ7-52"});
    EXPECT_EQ(Find<QComboBox>(dialog, "count")->currentText(), "4");
    Find<QComboBox>(dialog, "count")->setCurrentIndex(1);
    Click(dialog, "ok");
    EXPECT_EQ(distributor->m_nCount, 2);
    EXPECT_EQ(editor.rebuilds, 1);
}

TEST_F(BranchAndPipeDlg, MsBoxDialogHasNoLength)
{
    CUnitSystem* second = AddSystem("O-224", "OUT3");
    auto* box = Hang<CMSMap>(second, Root(second), 0);
    CBranchNodeDlg dialog(*box, &editor);
    dialog.ShowWindow(true);
    EXPECT_EQ(dialog.windowTitle(), "MS Edit");
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("length")), nullptr);
    EXPECT_EQ(Items(dialog, "models"), QStringList({"M-1", "M-2"}));
    Find<QComboBox>(dialog, "models")->setCurrentIndex(1);
    Click(dialog, "ok");
    EXPECT_EQ(box->m_szModel, "M-2");
}

TEST_F(BranchAndPipeDlg, PipeDialogShowsAndWritesSizesInMetres)
{
    left->m_Pipe.m_nPipeNo = 7;
    left->m_Pipe.m_szGasPipe = QStringLiteral("Φ15.88*1.0");
    left->m_Pipe.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
    left->m_Pipe.m_dbLength = 3.0;
    CPipeDlg dialog(*left, &editor);
    dialog.ShowWindow(true);
    EXPECT_EQ(dialog.windowTitle(), "Pipe length Edit");
    EXPECT_EQ(Text(dialog, "number"), "(7)");
    EXPECT_EQ(Text(dialog, "lengthLabel"), "Pipe length(m)");
    EXPECT_EQ(Text(dialog, "gasLabel"), "GAS");
    EXPECT_TRUE(Find<QComboBox>(dialog, "gas1")->isHidden()) << "two pipes";
    EXPECT_EQ(Items(dialog, "gas").size(), 7);
    EXPECT_EQ(Find<QComboBox>(dialog, "gas")->currentText(), "Φ15.88*1.0");
    EXPECT_EQ(Text(dialog, "sizes"), "Φ15.88*1.0mm,Φ9.52*0.8mm");

    Find<QComboBox>(dialog, "gas")->setCurrentText(QStringLiteral("Φ19.05*1.2"));
    EXPECT_EQ(Text(dialog, "sizes"), "Φ19.05*1.2mm,Φ9.52*0.8mm");
    Type(dialog, "length", QStringLiteral("10000"));
    Click(dialog, "ok");
    EXPECT_EQ(left->m_Pipe.m_szGasPipe, "Φ19.05*1.2");
    EXPECT_EQ(left->m_Pipe.m_szLiquitPipe, "Φ9.52*0.8");
    EXPECT_EQ(left->m_Pipe.m_dbLength, 10000.0);
    EXPECT_EQ(editor.repaints, 1);
}

TEST_F(BranchAndPipeDlg, PipeDialogRefusesLengthsOutsideItsRange)
{
    struct Case
    {
        const char* typed;
        const char* message; // none: accepted
    } cases[] = {
        {"0", nullptr},
        {"10000", nullptr},
        {"10000.01", "Please enter a number between 0 and 10000."},
        {"-0.5", "Please enter a number between 0 and 10000."},
        {"three", "Please enter a number."},
    };
    CPipeDlg dialog(*left, &editor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        user.messages.clear();
        left->m_Pipe.m_dbLength = 3.0;
        dialog.ShowWindow(true);
        Type(dialog, "length", QString::fromLatin1(c.typed));
        Click(dialog, "ok");
        EXPECT_EQ(dialog.isVisible(), c.message != nullptr);
        if (c.message) {
            EXPECT_EQ(user.messageTexts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(left->m_Pipe.m_dbLength, 3.0);
        } else {
            EXPECT_TRUE(user.messages.isEmpty());
            EXPECT_EQ(left->m_Pipe.m_dbLength, QString::fromLatin1(c.typed).toDouble());
        }
    }
}

TEST_F(BranchAndPipeDlg, PipeDialogInFeetShowsBritishSizesAndAnUnchangedOkKeepsTheMetres)
{
    project.m_nUnit = 1;
    left->m_Pipe.m_szGasPipe = QStringLiteral("Φ15.88*1.0");
    left->m_Pipe.m_szGasPipe1 = QStringLiteral("Φ12.7*1.0");
    left->m_Pipe.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
    left->m_Pipe.m_dbLength = 3.0;
    CPipeDlg dialog(*left, &editor);
    dialog.ShowWindow(true);
    EXPECT_EQ(Text(dialog, "lengthLabel"), "Pipe length(ft)");
    EXPECT_EQ(Find<QLineEdit>(dialog, "length")->text(), "9.84");
    EXPECT_EQ(Text(dialog, "gasLabel"), "GAS1");
    EXPECT_FALSE(Find<QComboBox>(dialog, "gas1")->isHidden()) << "three pipes";
    EXPECT_EQ(Items(dialog, "liquid"), QStringList({"1/4", "3/8", "1/2", "5/8", "3/4", "7/8"}));
    EXPECT_EQ(Text(dialog, "sizes"), "5/8inch,1/2inch,3/8inch");
    Click(dialog, "ok");
    EXPECT_EQ(left->m_Pipe.m_dbLength, 3.0) << "not 9.84 ft turned back into 2.99923 m";
    EXPECT_EQ(left->m_Pipe.m_szGasPipe1, "Φ12.7*1.0");

    dialog.ShowWindow(true);
    Find<QComboBox>(dialog, "liquid")->setCurrentText(QStringLiteral("1/4"));
    Type(dialog, "length", QStringLiteral("32.8084"));
    Click(dialog, "ok");
    EXPECT_EQ(left->m_Pipe.m_szLiquitPipe, "Φ6.35*0.8");
    EXPECT_NEAR(left->m_Pipe.m_dbLength, 10.0, 1e-5);
}

// An MS box's pipe carries three pipes even where the pipe rule gave it no second gas: its box
// is offered, and a size chosen there is written as chosen by hand. The two-pipe unit below it
// gets none.
TEST_F(BranchAndPipeDlg, PipeDialogOffersTheSecondGasOfAThreePipePipeTheRuleLeftEmpty)
{
    CUnitSystem* three = AddSystem("O-224", "OUT3");
    CMSMap* box = Hang<CMSMap>(three, Root(three), 0);
    CInUnitMap* unit = Indoor(three, box, 0, "I-71");
    for (CEquipmentMap* node :
         {static_cast<CEquipmentMap*>(box), static_cast<CEquipmentMap*>(unit)}) {
        node->m_Pipe.m_szGasPipe = QStringLiteral("Φ15.88*1.0");
        node->m_Pipe.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
    }

    CPipeDlg unitPipe(*unit, &editor);
    unitPipe.ShowWindow(true);
    EXPECT_EQ(Text(unitPipe, "gasLabel"), "GAS");
    EXPECT_TRUE(Find<QComboBox>(unitPipe, "gas1")->isHidden()) << "two pipes";

    CPipeDlg boxPipe(*box, &editor);
    boxPipe.ShowWindow(true);
    EXPECT_EQ(Text(boxPipe, "gasLabel"), "GAS1");
    EXPECT_FALSE(Find<QComboBox>(boxPipe, "gas1")->isHidden()) << "three pipes";
    Find<QComboBox>(boxPipe, "gas1")->setCurrentText(QStringLiteral("Φ12.7*1.0"));
    EXPECT_EQ(Text(boxPipe, "sizes"), "Φ15.88*1.0mm,Φ12.7*1.0mm,Φ9.52*0.8mm");
    Click(boxPipe, "ok");
    EXPECT_EQ(box->m_Pipe.m_szGasPipe1, "Φ12.7*1.0");
    EXPECT_EQ(box->m_Pipe.m_nSizedByHand, kHandGas1);
}

TEST_F(BranchAndPipeDlg, PipeDialogInFeetNamesTheInchInTheUsersLanguage)
{
    SetTranslator([](const QString& key) { return key == "inch" ? QStringLiteral("cal") : key; });
    project.m_nUnit = 1;
    left->m_Pipe.m_szGasPipe = QStringLiteral("Φ15.88*1.0");
    left->m_Pipe.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
    CPipeDlg dialog(*left, &editor);
    dialog.ShowWindow(true);
    EXPECT_EQ(Text(dialog, "sizes"), "5/8cal,3/8cal");
    Find<QComboBox>(dialog, "liquid")->setCurrentText(QStringLiteral("1/4"));
    EXPECT_EQ(Text(dialog, "sizes"), "5/8cal,1/4cal");
    SetTranslator({});
}

TEST_F(BranchAndPipeDlg, ADialogWhoseNodeWasDeletedWritesNothingAndCloses)
{
    CPipeDlg pipe(*left, &editor);
    CIndoorUnitDlg unit(*left, &editor);
    pipe.ShowWindow(true);
    unit.ShowWindow(true);
    system->RemoveEquipment(left); // frees the node and empties its slot
    Click(pipe, "ok");
    Click(unit, "ok");
    EXPECT_FALSE(pipe.isVisible());
    EXPECT_FALSE(unit.isVisible());
    EXPECT_EQ(editor.repaints, 0);

    // The view's word is enough for a node not yet in the tree.
    CBranchNodeDlg branch(*joint, &editor);
    branch.ShowWindow(true);
    branch.EntityGone(nullptr);
    Type(branch, "length", QStringLiteral("9"));
    Click(branch, "ok");
    EXPECT_EQ(joint->m_Pipe.m_dbLength, 4.0);
}

} // namespace
