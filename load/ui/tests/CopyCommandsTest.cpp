#include "load/ui/CopyCommands.h"

#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"
#include "load/LoadItems.h"
#include "load/ui/CopyFloorDlg.h"
#include "load/ui/CopyIUDlg.h"
#include "load/ui/CopyRoomDlg.h"
#include "load/ui/DelRoomDlg.h"
#include "load/ui/tests/LoadUiFixture.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/tests/ProjectBuilder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

const QString Refusal = "System have been piping drawed,Cannot be modified";

// Floors 1 and 2 with rooms 1001, 1002 and 2001, 2002 (each with one indoor-unit row), and an
// empty floor 3. Room 1001 is an estimated shop with a wall.
class CopyDialogs : public LoadUiFixture
{
protected:
    void SetUp() override
    {
        project.m_nLoadCalculation = 1;
        buildBuilding(3, 2);
        while (!floor(2)->Rooms().empty())
            floor(2)->DeleteRoom(floor(2)->Rooms().front()->m_szRoomNo);
        for (int f = 0; f < 2; ++f)
            for (const auto& r : floor(f)->Rooms())
                build::Row(project, r.get(), "2.8", "S1");
        CRoom* shop = room(0, 0);
        shop->m_szRoomName = "Shop";
        shop->m_szArea = "20";
        shop->m_szEstimateArea = "20";
        shop->m_szIndex = "150";
        shop->m_szHeatIndex = "100";
        shop->m_szDryTemp = "26";
        shop->m_szHeight = "2.8";
        shop->m_szLoad = "5"; // stale
        shop->AddItem(CreateLoadItem(ItemWall));
    }
    QStringList roomsOf(int f) const
    {
        QStringList rooms;
        for (const auto& r : floor(f)->Rooms())
            rooms << r->m_szRoomNo;
        return rooms;
    }
    static void select(CReportCtrl* list, const QStringList& firstColumn)
    {
        for (int row = 0; row < list->GetItemCount(); ++row)
            list->SetItemSelected(row, firstColumn.contains(list->GetItemText(row, 0)));
    }
    static QStringList column(const CReportCtrl* list, int c)
    {
        QStringList texts;
        for (int row = 0; row < list->GetItemCount(); ++row)
            texts << list->GetItemText(row, c);
        return texts;
    }
};

} // namespace

TEST_F(CopyDialogs, CopyFloorToFillsTargetsWithRecalculatedCopies)
{
    CCopyFloorDlg dialog(floor(0));
    EXPECT_EQ(dialog.SourceList()->currentText(), "Floor1");
    EXPECT_EQ(column(dialog.TargetList(), 0), (QStringList{"Floor2", "Floor3"}));
    select(dialog.TargetList(), {"Floor3"});
    dialog.findChild<QPushButton*>("command1139")->click();

    EXPECT_EQ(roomsOf(2), (QStringList{"3001", "3002"}));
    const CRoom* copy = room(2, 0);
    EXPECT_EQ(copy->m_szRoomName, "Shop");
    EXPECT_EQ(copy->m_szArea, "20");
    EXPECT_EQ(copy->m_szIndex, "150");
    ASSERT_EQ(copy->m_ItemArray.size(), 1u);
    EXPECT_EQ(copy->m_ItemArray.front()->m_pRoom, copy);
    // Design temperatures and height are the new room's own.
    EXPECT_EQ(copy->m_szDryTemp, "20");
    EXPECT_EQ(copy->m_szWetTemp, "18");
    EXPECT_EQ(copy->m_szHeight, "3.0");
    EXPECT_EQ(copy->m_szLoad, "3000"); // from its own data, not the stale text
    EXPECT_TRUE(copy->m_RowList.isEmpty());
    EXPECT_EQ(user.messageTexts(), QStringList{"Floor copy finished"});
}

TEST_F(CopyDialogs, CoveringAFloorAsksAndIsRefusedWhileItsRowsAreDrawn)
{
    struct Case
    {
        const char* what;
        std::deque<MessageAnswer> answers;
        bool drawn;
        QStringList floor2, floor3;
        int rows;
        QStringList messages;
    };
    const QString cover = "This floor have rooms presently, Cover?";
    const QStringList before = {"2001", "2002"};
    const QStringList copied = {"3001", "3002"};
    const Case cases[] = {
        // Floor 3 is done before floor 2 is asked about; Cancel keeps it done.
        {"cancel", {MessageAnswer::Cancel}, false, before, copied, 4, {cover}},
        {"cover",
         {MessageAnswer::Ok},
         false,
         {"2001", "2002"},
         copied,
         2,
         {cover, "Floor copy finished"}},
        {"drawn", {MessageAnswer::Ok}, true, before, copied, 4, {cover, Refusal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.Clear();
        SetUp();
        if (c.drawn) {
            CUnitSystem* system = build::System(project, "S1");
            build::Unit(system, build::Root(system), 0, room(1, 1)->m_RowList.front());
        }
        user.messages.clear();
        user.answers = c.answers;
        CopyFloorTo(project, floor(0), {"Floor3", "Floor2", "Floor9"}, nullptr);
        EXPECT_EQ(user.messageTexts(), c.messages);
        EXPECT_EQ(roomsOf(1), c.floor2);
        EXPECT_EQ(roomsOf(2), c.floor3);
        EXPECT_EQ(int(project.m_RowList.size()), c.rows);
        const bool covered = c.messages.contains("Floor copy finished");
        EXPECT_EQ(room(1, 0)->m_szRoomName, covered ? "Shop" : "R2001");
    }
}

TEST_F(CopyDialogs, CopyFloorWithoutSourceOrTargets)
{
    CopyFloorTo(project, nullptr, {"Floor2"}, nullptr);
    EXPECT_EQ(user.messageTexts(), QStringList{"Pls choose the floor which will be copied"});
    user.messages.clear();
    CopyFloorTo(project, floor(0), {}, nullptr);
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_TRUE(floor(2)->Rooms().empty());
}

TEST_F(CopyDialogs, CopyRoomToOverwritesTheTargetsKeepingTheirNumbersAndRows)
{
    CCopyRoomDlg dialog(room(0, 0));
    EXPECT_EQ(dialog.FloorList()->currentText(), "Floor1");
    EXPECT_EQ(dialog.RoomList()->currentText(), "1001");
    // Every room but the source, last room first.
    EXPECT_EQ(column(dialog.TargetList(), 1), (QStringList{"2002", "2001", "1002"}));

    CRoom* target = room(1, 1);
    CRowData* row = target->m_RowList.front();
    select(dialog.TargetList(), {"Floor2"});
    dialog.TargetList()->SetItemSelected(1, false); // 2002 only
    dialog.OnCopy();
    EXPECT_EQ(target->m_szRoomName, "Shop");
    EXPECT_EQ(target->m_szRoomNo, "2002");
    EXPECT_EQ(target->m_szDryTemp, "26");
    EXPECT_EQ(target->m_szHeight, "2.8");
    EXPECT_EQ(target->m_RowList.front(), row);
    EXPECT_EQ(target->m_szLoad, "3000");
    EXPECT_EQ(room(1, 0)->m_szRoomName, "R2001");
    EXPECT_EQ(user.messageTexts(), QStringList{"Room copy finished"});

    // Another floor chosen, no room: no source.
    user.messages.clear();
    dialog.FloorList()->setCurrentIndex(1);
    EXPECT_EQ(dialog.RoomList()->currentIndex(), -1);
    dialog.OnCopy();
    EXPECT_EQ(user.messageTexts(), QStringList{"Pls choose the room which will be copied"});
}

TEST_F(CopyDialogs, DeleteMultiRoomDeletesTheChosenRoomsWithTheirRows)
{
    CDelRoomDlg dialog;
    EXPECT_EQ(column(dialog.List(), 1), (QStringList{"2002", "2001", "1002", "1001"}));

    // Nothing chosen: asked, nothing deleted, nothing said after.
    user.answers = {MessageAnswer::Ok};
    dialog.OnDelete();
    EXPECT_EQ(user.messageTexts(), QStringList{"Delete, Confirm?"});
    EXPECT_EQ(project.m_RowList.size(), 4u);

    for (int row : {1, 3})
        dialog.List()->SetItemSelected(row, true);      // 2001 and 1001
    CUnitSystem* system = build::System(project, "S1"); // piping: refused
    user.messages.clear();
    user.answers = {MessageAnswer::Ok};
    dialog.OnDelete();
    EXPECT_EQ(user.messageTexts(), (QStringList{"Delete, Confirm?", Refusal}));
    EXPECT_EQ(roomsOf(0).size(), 2);

    system->m_EquipmentAr.clear();
    user.messages.clear();
    user.answers = {MessageAnswer::Ok};
    dialog.OnDelete();
    EXPECT_EQ(user.messageTexts(), (QStringList{"Delete, Confirm?", "Room delete finished"}));
    EXPECT_EQ(roomsOf(0), QStringList{"1002"});
    EXPECT_EQ(roomsOf(1), QStringList{"2002"});
    EXPECT_EQ(project.m_RowList.size(), 2u);
    EXPECT_EQ(project.UnitSystems().size(), 1u); // the systems stay
    EXPECT_EQ(dialog.List()->GetItemCount(), 4); // the list is not built again
}

TEST_F(CopyDialogs, TheButtonsAndFramesReadInTheUsersLanguage)
{
    const QHash<QString, QString> spanish = {{"Copy", "Copiar"},
                                             {"Exit", "Salir"},
                                             {"DEL", "ELIM"},
                                             {"Original Floor", "Planta de origen"},
                                             {"Original Room", "Local de origen"},
                                             {"Object Room", "Local de destino"},
                                             {"Object", "Destino"}};
    SetTranslator([&](const QString& key) { return spanish.value(key, key); });
    struct Case
    {
        const char* dialog;
        std::function<std::unique_ptr<QDialog>()> open;
        const char* command;
        QStringList frames;
    };
    const Case cases[] = {
        {"floor",
         [&] { return std::make_unique<CCopyFloorDlg>(floor(0)); },
         "Copiar",
         {"Planta de origen", "Destino"}},
        {"room",
         [&] { return std::make_unique<CCopyRoomDlg>(room(0, 0)); },
         "Copiar",
         {"Local de origen", "Local de destino"}},
        {"indoor unit",
         [&] { return std::make_unique<CCopyIUDlg>(room(1, 0)->m_RowList.front()); },
         "Copiar",
         {"Destino"}},
        // The window title names the list; no placeholder caption on its frame.
        {"delete rooms", [] { return std::make_unique<CDelRoomDlg>(); }, "ELIM", {""}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QDialog> dialog = c.open();
        EXPECT_EQ(dialog->findChild<QPushButton*>("command1139")->text(), c.command) << c.dialog;
        EXPECT_EQ(dialog->findChild<QPushButton*>("IDCANCEL")->text(), "Salir") << c.dialog;
        QStringList frames;
        for (const QGroupBox* frame : dialog->findChildren<QGroupBox*>())
            frames << frame->title();
        EXPECT_EQ(frames, c.frames) << c.dialog;
    }
    SetTranslator({});
}

namespace {

// An indoor table with two models of different data.
const char* const kUnitSql = R"sql(
CREATE TABLE "_INDEX" ("ID" INTEGER PRIMARY KEY, "_TableName" TEXT, "_ProductName" TEXT,
  "_Contents" TEXT, "_Refrigerant" TEXT, "_INOROUT" TEXT, "_STYLE" TEXT, "_BMP" TEXT,
  "ISTHREEPIPE" TEXT, "ISMP4" TEXT, "MAXRATIO" REAL, "ISWSERIES" TEXT, "ISHIDE" TEXT,
  "PipeCalRule" TEXT, "_AdditionalCharge" TEXT);
INSERT INTO "_INDEX" VALUES
 (1, 'T_WALL', 'Wall', 'Aero', 'R410A', 'IN', 'VRF', 'wall.bmp', '', '', 0, '', '', '', '');
CREATE TABLE "T_WALL" ("ID" INTEGER PRIMARY KEY, "Model+Model+Model" TEXT,
  "Performance+AirFlowVolume+m^3/h" TEXT, "Performance+NoiseLevel+dB(A)" TEXT,
  "NetDimension+WxHxD+mm" TEXT, "NetWeight+Body+kg" TEXT, "PowerSupply+PowerSupply+V_ph_Hz" TEXT,
  "Performance+StaticPressure+Pa" TEXT, "Capacity+Cooling+kW" TEXT, "Capacity+Heating+kW" TEXT,
  "Capacity+Cooling+kW+Mid" TEXT, "Capacity+Heating+kW+Mid" TEXT);
INSERT INTO "T_WALL" VALUES
 (1, 'W28', '500', '32', '800*280*200', '12', '220V/1ph/50Hz', '0', '2.8', '3.2', '2.5', '2.9'),
 (2, 'W56', '900', '40', '1100*300*230', '17', '230V/1ph/50Hz', '10', '5.6', '6.3', '5.0', '5.7');
)sql";

class CopyUnit : public CopyDialogs
{
protected:
    void SetUp() override
    {
        CopyDialogs::SetUp();
        const QString path = m_folder.file(QStringLiteral("Product.mdb"));
        ASSERT_TRUE(MakeFixtureDatabase(path, QString::fromUtf8(kUnitSql)));
        ASSERT_EQ(m_db.AdoConnect(BuildConnectionText(path, DatabasePassword()), -1), 1);
        SetProductDb(&m_db);
        ASSERT_EQ(LoadProductIndex(m_index), 1);
    }
    void TearDown() override
    {
        g_pProductIndex = nullptr;
        SetProductDb(nullptr);
    }
    static void choose(CUnit& unit, const char* model)
    {
        unit.m_szProductName = "Wall";
        unit.m_szContents = "Aero";
        unit.m_szRefrigerant = "R410A";
        unit.m_szModel = model;
        unit.LoadSpecifications();
    }

    TempProgramFolder m_folder;
    CAdoConnection m_db;
    CProductIndex m_index;
};

} // namespace

TEST_F(CopyUnit, TheCopiedModelComesWithItsOwnData)
{
    build::Row(project, room(0, 0)); // a second row in room 1001
    CRowData* source = room(1, 0)->m_RowList.front();
    choose(source->m_Unit, "W56");
    source->m_szIUStyle = "wall.bmp";
    source->m_Unit.m_szSound = "stale"; // the table's data win over the source's copy
    CRowData* target = room(0, 1)->m_RowList.front();
    choose(target->m_Unit, "W28");
    target->m_Unit.m_nFanSpeed = 1;
    target->m_szSystemName = "S9";

    CCopyIUDlg dialog(source);
    EXPECT_EQ(dialog.windowTitle(), source->m_szRoomName + " Copy to...");
    // A room with two rows lists them by place; the source row is not listed.
    EXPECT_EQ(column(dialog.List(), 0), (QStringList{"1001-1", "1001-2", "1002", "2002"}));
    EXPECT_EQ(column(dialog.List(), 1).front(), "Floor1");

    dialog.List()->SetItemSelected(2, true); // 1002
    dialog.OnCopy();
    EXPECT_EQ(target->m_Unit.m_szModel, "W56");
    EXPECT_EQ(target->m_szIUStyle, "wall.bmp");
    EXPECT_EQ(target->m_Unit.m_szCapacityCoolLoad, "5.6");
    EXPECT_EQ(target->m_Unit.m_szAirFlow, "900");
    EXPECT_EQ(target->m_Unit.m_szSound, "40");
    EXPECT_EQ(target->m_Unit.m_szWeight, "17");
    EXPECT_EQ(target->m_Unit.m_szStaticPressure, "10");
    EXPECT_EQ(target->m_Unit.m_szPower, "230V/1ph/50Hz");
    EXPECT_EQ(target->m_Unit.m_pRoom, room(0, 1));
    EXPECT_EQ(target->m_pRoom, room(0, 1));
    EXPECT_EQ(target->m_szSystemName, "S9");
    EXPECT_EQ(user.messageTexts(), QStringList{"Unit copy finished"});

    user.messages.clear();
    dialog.List()->clearSelection();
    dialog.OnCopy();
    EXPECT_TRUE(user.messages.isEmpty());
}
