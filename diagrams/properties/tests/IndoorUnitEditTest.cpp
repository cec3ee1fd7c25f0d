#include "diagrams/properties/IndoorUnitEdit.h"

#include "core/base/tests/PrintQString.h"
#include "diagrams/properties/testing/PropertiesFixture.h"
#include "load/Room.h"

namespace {

class IndoorUnitEdit : public PropertiesFixture
{
protected:
    void SetUp() override
    {
        system = AddSystem("O-224");
        joint = Hang<CMP2Map>(system, Root(system), 0);
        other = Indoor(system, joint, CMP2Map::kLeft, "I-71");
        node = Indoor(system, joint, CMP2Map::kRight, "I-28");
    }

    // The row of the list holding the model.
    static int RowOf(const CIndoorUnitEdit& edit, const char* model)
    {
        for (int i = 0; i < edit.m_Models.rows.size(); ++i)
            if (edit.m_Models.rows[i].model == QLatin1String(model))
                return i;
        return -1;
    }

    CUnitSystem* system = nullptr;
    CMP2Map* joint = nullptr;
    CInUnitMap* other = nullptr;
    CInUnitMap* node = nullptr;
};

TEST_F(IndoorUnitEdit, ListsTheModelsOfAProductAndWhetherItsTableHasFanSpeeds)
{
    const IndoorModelTable fans = ReadIndoorModels(QStringLiteral("T_IN"));
    ASSERT_EQ(fans.rows.size(), 4);
    EXPECT_EQ(fans.rows[1].model, "I-56");
    EXPECT_EQ(fans.rows[1].cool, "5.6");
    EXPECT_EQ(fans.rows[1].heat, "6.3");
    EXPECT_TRUE(fans.fanColumns);

    const IndoorModelTable plain = ReadIndoorModels(QStringLiteral("T_INC"));
    ASSERT_EQ(plain.rows.size(), 1);
    EXPECT_FALSE(plain.fanColumns);
    EXPECT_TRUE(ReadIndoorModels(QStringLiteral("NO_SUCH_TABLE")).rows.isEmpty());
}

TEST_F(IndoorUnitEdit, OffersTheProductsOfTheUnitsFamily)
{
    EXPECT_EQ(IndoorProductNames(*node->m_pUnit), QStringList({"IN", "INC"}));
    CUnit unitary = *node->m_pUnit;
    unitary.m_nStyle = 0;
    EXPECT_TRUE(IndoorProductNames(unitary).isEmpty());

    CIndoorUnitEdit edit(*node);
    edit.Refresh();
    EXPECT_EQ(edit.m_szProductPick, "IN");
    EXPECT_EQ(edit.m_Models.rows.size(), 4);
    EXPECT_EQ(edit.ModelLine(), "Equipment Model:I-28");
    EXPECT_EQ(edit.CoolLine(), "Cooling Capacity:2.8 kW");
    EXPECT_EQ(edit.HeatLine(), "Heating Capacity:3.2 kW");
}

TEST_F(IndoorUnitEdit, RefusesAUnitTheMsBoxAboveOrTheDistributorCannotTake)
{
    // An MS box above a joint with a unit of 8.0 kW beside the node (2.8 kW): the box takes
    // 16 kW at most (rule TR's largest MS band).
    CUnitSystem* three = AddSystem("O-224", "OUT3");
    auto* box = Hang<CMSMap>(three, Root(three), 0);
    auto* boxJoint = Hang<CMP2Map>(three, box, 0);
    Indoor(three, boxJoint, CMP2Map::kLeft, "I-80");
    CInUnitMap* belowBox = Indoor(three, boxJoint, CMP2Map::kRight, "I-28");
    EXPECT_EQ(MsBoxAbove(*belowBox), box);
    EXPECT_EQ(MsBoxAbove(*node), nullptr);

    auto* distributor = Hang<CMP4Map>(system, Root(system), 0);
    CInUnitMap* onOutlet = Indoor(system, distributor, 2, "I-28");

    const QString msRefusal = QStringLiteral("The indoor unit capacitay below the MS exceed the "
                                             "MS maximum capacity range.\nMax is: 16.0");
    const QString outletRefusal = QStringLiteral("The indoor unit capacity can't exceed 7.1kW");
    struct Case
    {
        CInUnitMap* node;
        double cool;
        QString refusal;
    };
    const Case cases[] = {
        {belowBox, 5.6, {}},
        {belowBox, 8.0, {}}, // 8.0 - 2.8 + 8.0... of 16.0 exactly: taken
        {belowBox, 8.1, msRefusal},
        {belowBox, 10.0, msRefusal},
        {onOutlet, 7.1, {}},
        {onOutlet, 7.2, outletRefusal},
        {node, 8.0, {}}, // below a joint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cool);
        EXPECT_EQ(IndoorCapacityRefusal(*c.node, c.cool), c.refusal);
    }
}

TEST_F(IndoorUnitEdit, DrawnAccordingToLoadTheModelStaysAndTheRoomIsRenamed)
{
    SetSelection(0);
    CRoom room;
    room.m_szRoomName = QStringLiteral("Office");
    node->m_pUnit->m_pRoom = &room;
    CIndoorUnitEdit edit(*node);
    edit.Refresh();
    EXPECT_EQ(edit.m_szRoomText, "Office");
    EXPECT_FALSE(edit.ChooseModel(RowOf(edit, "I-56")));
    EXPECT_EQ(user.messageTexts(),
              QStringList({"Drawing according to Load and Selection,can't change."}));

    EXPECT_EQ(
        edit.Apply(QStringLiteral("7.5"), QStringLiteral("-2"), QStringLiteral("Lobby"), &editor),
        EditResult::Written);
    EXPECT_EQ(room.m_szRoomName, "Lobby");
    EXPECT_EQ(node->m_szRoomName, "Lobby");
    EXPECT_EQ(node->m_Pipe.m_dbLength, 7.5);
    EXPECT_EQ(node->m_Coordinate[2], -2.0);
    EXPECT_EQ(node->m_pUnit->m_szModel, "I-28");
    EXPECT_EQ(editor.repaints, 1);
    node->m_pUnit->m_pRoom = nullptr;
}

TEST_F(IndoorUnitEdit, AUnitWithoutRoomInALoadProjectKeepsTheNodesName)
{
    SetSelection(0);
    node->m_szRoomName = QStringLiteral("IU-2");
    CIndoorUnitEdit edit(*node);
    edit.Refresh();
    EXPECT_EQ(edit.m_szRoomText, "IU-2");
    EXPECT_EQ(
        edit.Apply(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("Store"), &editor),
        EditResult::Written);
    EXPECT_EQ(node->m_szRoomName, "Store");
}

TEST_F(IndoorUnitEdit, DrawnDirectlyAModelPickedIsWrittenWithItsDataOnlyByOk)
{
    SetSelection(1);
    CIndoorUnitEdit edit(*node);
    edit.Refresh();
    EXPECT_EQ(edit.m_szRoomText, "IU-2"); // the node had no name
    EXPECT_FALSE(edit.ChooseModel(-1));
    EXPECT_FALSE(edit.ChooseModel(4));
    ASSERT_TRUE(edit.ChooseModel(RowOf(edit, "I-56")));
    EXPECT_EQ(edit.m_szCoolPick, "5.6");
    EXPECT_EQ(edit.m_szSensiblePick, "4.1");
    EXPECT_EQ(edit.ModelLine(), "Equipment Model:I-56");
    EXPECT_EQ(node->m_pUnit->m_szModel, "I-28"); // nothing written yet

    // Shown again without OK: the pick is forgotten.
    edit.Refresh();
    EXPECT_EQ(edit.m_szModelPick, "I-28");
    ASSERT_TRUE(edit.ChooseModel(RowOf(edit, "I-56")));
    EXPECT_EQ(
        edit.Apply(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("Room A"), &editor),
        EditResult::Written);
    const CUnit& unit = *node->m_pUnit;
    EXPECT_EQ(unit.m_szModel, "I-56");
    EXPECT_EQ(unit.m_szCapacityCoolLoad, "5.6");
    EXPECT_EQ(unit.m_szCapacityHeatLoad, "6.3");
    EXPECT_EQ(unit.m_szCapacitySCoolLoad, "4.1");
    // The new model's data, read as the indoor-unit page reads them.
    EXPECT_EQ(unit.m_szAirFlow, "840");
    EXPECT_EQ(unit.m_szPrice, "1300");
    EXPECT_EQ(node->m_szRoomName, "Room A");
}

TEST_F(IndoorUnitEdit, AModelOfAnotherProductTakesThatProductAndTheFanSpeedsCapacity)
{
    SetSelection(1);
    CIndoorUnitEdit edit(*node);
    edit.Refresh();
    edit.m_nFanChoice = 2;
    ASSERT_TRUE(edit.ChooseModel(RowOf(edit, "I-56")));
    EXPECT_EQ(edit.m_szCoolPick, "4.4");

    edit.ChooseProduct(QStringLiteral("INC"));
    EXPECT_FALSE(edit.m_Models.fanColumns);
    edit.m_nFanChoice = 0;
    ASSERT_TRUE(edit.ChooseModel(0));
    EXPECT_EQ(edit.Apply(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("R"), &editor),
              EditResult::Written);
    EXPECT_EQ(node->m_pUnit->m_szProductName, "INC");
    EXPECT_EQ(node->m_pUnit->m_szModel, "C-36");
    EXPECT_EQ(node->m_pUnit->m_szCapacityCoolLoad, "3.6");
}

TEST_F(IndoorUnitEdit, NothingIsWrittenWhenAValueIsRefused)
{
    SetSelection(1);
    auto* distributor = Hang<CMP4Map>(system, Root(system), 0);
    CInUnitMap* onOutlet = Indoor(system, distributor, 0, "I-28");
    CInUnitMap* noProduct = Indoor(system, distributor, 1, "I-28");
    noProduct->m_pUnit->m_szProductName.clear();
    struct Case
    {
        const char* name;
        CInUnitMap* node;
        const char* model; // picked, or none
        const char* length;
        const char* height;
        const char* message;
    };
    const Case cases[] = {
        {"length no number", onOutlet, nullptr, "x", "0", "Please enter a number."},
        {"length below 0", onOutlet, nullptr, "-1", "0",
         "Please enter a number between 0 and 10000."},
        {"height no number", onOutlet, nullptr, "3", "up", "Please enter a number."},
        {"over 7.1 kW on an outlet", onOutlet, "I-80", "3", "0",
         "The indoor unit capacity can't exceed 7.1kW"},
        {"no product", noProduct, nullptr, "3", "0", "Pls select equipment model"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.messages.clear();
        c.node->m_szRoomName = QStringLiteral("Before");
        CIndoorUnitEdit edit(*c.node);
        edit.Refresh();
        if (c.model) {
            ASSERT_TRUE(edit.ChooseModel(RowOf(edit, c.model)));
        }
        EXPECT_EQ(edit.Apply(QString::fromUtf8(c.length), QString::fromUtf8(c.height),
                             QStringLiteral("After"), &editor),
                  EditResult::Refused);
        EXPECT_EQ(user.messageTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(c.node->m_szRoomName, "Before");
        EXPECT_EQ(c.node->m_Pipe.m_dbLength, 3.0);
        EXPECT_EQ(c.node->m_pUnit->m_szModel, "I-28");
    }
    EXPECT_EQ(editor.repaints, 0);
}

TEST_F(IndoorUnitEdit, ANodeDeletedWhileTheDialogIsOpenIsNotWritten)
{
    SetSelection(0);
    CRoom room;
    room.m_szRoomName = QStringLiteral("Office");
    node->m_pUnit->m_pRoom = &room;
    CIndoorUnitEdit edit(*node);
    edit.Refresh();
    project.DeleteRow(project.m_RowList.back().get()); // the row goes, and its node with it
    EXPECT_EQ(edit.Apply(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("Gone"), &editor),
              EditResult::Gone);
    EXPECT_EQ(room.m_szRoomName, "Office");
}

TEST_F(IndoorUnitEdit, ChangingTheModelOfACalculatedSystemSizesItsPipesAgain)
{
    SetSelection(1);
    // I-56 and I-71 keep the system within its combination ratio; the unit's pipe steps a size
    // down.
    CUnitSystem* calculated = CalculatedSystem();
    auto* unit = static_cast<CInUnitMap*>(Root(calculated)->Child(0)->Child(CMP2Map::kLeft));
    EXPECT_EQ(unit->m_Pipe.m_szGasPipe, "Φ15.88*1.0");
    CIndoorUnitEdit edit(*unit);
    edit.Refresh();
    ASSERT_TRUE(edit.ChooseModel(RowOf(edit, "I-56")));
    EXPECT_EQ(edit.Apply(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("R"), &editor),
              EditResult::Written);
    EXPECT_EQ(editor.calculations, 1);
    EXPECT_EQ(unit->m_Pipe.m_szGasPipe, "Φ12.7*1.0");
}

} // namespace
