// One room entered through the room load editor's pages gives exactly the loads of the same
// room built directly from the load library.
#include "core/base/Numbers.h"
#include "core/base/tests/PrintQString.h"
#include "load/LoadItems.h"
#include "load/ui/RoomSetDlg.h"
#include "load/ui/ScheduleLinkItem.h"
#include "load/ui/SetTimeDlg.h"
#include "load/ui/tests/LoadUiFixture.h"
#include "platform/widgets/OptionTreeItems.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

struct ItemEntry
{
    int kind;
    QStringList texts;   // the text rows in page order
    QString orientation; // key, for walls and windows
};

const QList<ItemEntry>& Entries()
{
    static const QList<ItemEntry> entries = {
        {ItemWall, {"12", "0.8"}, "SOUTH"},
        {ItemWindow, {"4", "2.8", "0.7"}, "WEST"},
        {ItemRoof, {"24", "0.6"}, {}},
        {ItemGround, {"24", "0.5", "4", "6"}, {}},
        {ItemInWall, {"15", "1.2", "3", "5"}, {}},
        {ItemBody, {"3"}, {}},
        {ItemEquipment, {"400"}, {}},
        {ItemLight, {"240"}, {}},
        {ItemFood, {"6", "12", "0.9"}, {}},
        {ItemWater, {"1.5", "30"}, {}},
        {ItemAirInflitrated, {"5", "2", "0.5"}, {}},
        {ItemNewAir, {"180"}, {}},
    };
    return entries;
}

HourSeries OfficeHours(double during)
{
    HourSeries hours{};
    for (int h = 8; h <= 17; ++h)
        hours[h] = during;
    return hours;
}

class EditorRoom : public LoadUiFixture
{
protected:
    void SetUp() override
    {
        project.m_nLoadCalculation = 0;
        project.RebuildSolarData();
        buildBuilding(1, 1);
    }
};

} // namespace

TEST_F(EditorRoom, EnteredThroughThePagesEqualsBuiltDirectly)
{
    CRoomSetDlg editor;
    editor.resize(900, 500);
    editor.show();
    CRoom* entered = room(0, 0);
    editor.SetRoom(entered);
    auto* grid = editor.findChild<COptionTree*>("optiontree11120");
    auto* category = editor.findChild<QComboBox*>("category");
    auto* add = editor.findChild<QPushButton*>("ADD");

    category->setCurrentIndex(0);
    const QStringList roomTexts = {"Office", "24", "2.8", "26", "19.5"};
    COptionTreeItem* row = grid->GetRootItem()->GetChild();
    for (const QString& text : roomTexts) {
        qobject_cast<QLineEdit*>(grid->GetControl(row))->setText(text);
        row = row->GetSibling();
    }
    add->click();

    for (const ItemEntry& entry : Entries()) {
        category->setCurrentIndex(CategoryOfKind(entry.kind));
        int t = 0;
        for (row = grid->GetRootItem()->GetChild(); row; row = row->GetSibling()) {
            if (auto* list = dynamic_cast<COptionTreeItemComboBox*>(row)) {
                qobject_cast<QComboBox*>(grid->GetControl(list))
                    ->setCurrentIndex(list->FindKey(entry.orientation));
            } else if (auto* link = dynamic_cast<CScheduleLinkItem*>(row)) {
                if (entry.kind == ItemBody) { // through the schedule editor
                    QTimer::singleShot(0, [] {
                        auto* setter =
                            qobject_cast<CSetTimeDlg*>(QApplication::activeModalWidget());
                        ASSERT_NE(setter, nullptr);
                        setter->findChild<QLineEdit*>("value")->setText("0");
                        setter->OnSet();
                        setter->findChild<QComboBox*>("firstHour")->setCurrentIndex(8);
                        setter->findChild<QComboBox*>("lastHour")->setCurrentIndex(17);
                        setter->findChild<QLineEdit*>("value")->setText("100");
                        setter->OnSet();
                        setter->OnOK();
                    });
                    link->Click();
                } else if (entry.kind == ItemEquipment) {
                    link->m_dHours = OfficeHours(80.0);
                }
            } else {
                qobject_cast<QLineEdit*>(grid->GetControl(row))->setText(entry.texts.value(t++));
            }
        }
        add->click();
    }
    ASSERT_EQ(entered->m_ItemArray.size(), size_t(Entries().size()));

    CRoom direct;
    direct.m_szRoomName = "Office";
    direct.m_szArea = "24";
    direct.m_szHeight = "2.8";
    direct.m_szDryTemp = "26";
    direct.m_szWetTemp = "19.5";
    for (const ItemEntry& entry : Entries()) {
        CParameterBase* item = direct.AddItem(CreateLoadItem(entry.kind));
        const QList<ItemInput> inputs = item->Inputs();
        int t = 0;
        for (const ItemInput& input : inputs)
            *input.text = qstrcmp(input.key, "m_szDirection") == 0 ? entry.orientation
                                                                   : entry.texts.value(t++);
        if (entry.kind == ItemGround || entry.kind == ItemInWall) // the members list winter first
            std::swap(*inputs[2].text, *inputs[3].text);
        if (HourSeries* schedule = item->Schedule()) {
            schedule->fill(100.0); // the light keeps the new page's schedule
            if (entry.kind == ItemBody)
                *schedule = OfficeHours(100.0);
            else if (entry.kind == ItemEquipment)
                *schedule = OfficeHours(80.0);
        }
    }

    entered->Calculate();
    direct.Calculate();
    EXPECT_EQ(entered->m_dbCoolLoad, direct.m_dbCoolLoad);
    EXPECT_EQ(entered->m_dbSensibleLoad, direct.m_dbSensibleLoad);
    EXPECT_EQ(entered->m_szLoad, direct.m_szLoad);
    EXPECT_EQ(entered->m_szHeatLoad, direct.m_szHeatLoad);
    EXPECT_EQ(entered->m_szSCoolLoad, direct.m_szSCoolLoad);
    // Every kind took part: a room of twelve items has a real load.
    EXPECT_GT(direct.GetPeakCoolLoad(), 1000.0);
    EXPECT_GT(LeadingNumber(direct.m_szHeatLoad), 100.0);
    EXPECT_TRUE(user.messages.isEmpty());
}
