#include "load/ui/LoadEstimateDlg.h"

#include "core/base/tests/PrintQString.h"
#include "load/ui/LoadListDlg.h"
#include "load/ui/tests/LoadUiFixture.h"
#include "platform/grid/GridCtrl.h"

#include <QCheckBox>

namespace {

using Col = CEstimateCommands::Column;

// The estimate page on a room of 20 m² with indices 150 and 100 W/m², rough calculation.
class EstimatePage : public LoadUiFixture
{
protected:
    void SetUp() override
    {
        project.m_nLoadCalculation = 1;
        buildBuilding(1, 1);
        CRoom* r = room(0, 0);
        r->m_szEstimateArea = "20";
        r->m_szIndex = "150";
        r->m_szHeatIndex = "100";
        page.resize(800, 300);
        page.show();
        page.SetCurrentRoom(r);
        page.FillRoomGrid();
    }
    CGridCtrl* grid() const { return page.Grid(); }
    QString cell(int column) const { return grid()->GetItemText(1, column); }
    // Types into a cell, as the grid's editor leaves it.
    void type(int column, const QString& text)
    {
        grid()->SetItemText(1, column, text);
        emit grid()->endLabelEdit(1, column, true);
    }
    void toggleInputDirectly() { page.InputDirectlyBox()->click(); }

    CLoadEstimateDlg page;
};

} // namespace

TEST_F(EstimatePage, EstimatesFromTheIndicesInThePowerUnit)
{
    EXPECT_EQ(cell(Col::ColNo), "1");
    EXPECT_EQ(cell(Col::ColArea), "20");
    EXPECT_EQ(cell(Col::ColCoolLoad), "3000");
    EXPECT_EQ(cell(Col::ColHeatLoad), "2000");
    EXPECT_EQ(grid()->GetItemText(0, Col::ColCoolIndex), "Estimated Cooling Load Index W/m^2");

    project.m_nUnitIndex = 0; // kW
    page.UpdateTexts();
    page.FillRoomGrid();
    EXPECT_EQ(grid()->GetItemText(0, Col::ColCoolIndex), "Estimated Cooling Load Index kW/m^2");
    EXPECT_EQ(grid()->GetItemText(0, Col::ColCoolLoad), "Cooling Load kW");
    EXPECT_EQ(cell(Col::ColCoolIndex), "0.15");
    EXPECT_EQ(cell(Col::ColCoolLoad), "3");
    type(Col::ColCoolIndex, "0.2");
    EXPECT_EQ(room(0, 0)->m_szIndex, "200");
    EXPECT_EQ(cell(Col::ColCoolLoad), "4");
    EXPECT_EQ(room(0, 0)->m_szLoad, "4000");
}

TEST_F(EstimatePage, EditsGoIntoTheRoom)
{
    struct Case
    {
        int column;
        const char* typed;
        QString CRoom::*member;
        const char* stored;
    };
    const Case cases[] = {
        {Col::ColName, "Office", &CRoom::m_szRoomName, "Office"},
        {Col::ColArea, "12", &CRoom::m_szArea, "12"},
        {Col::ColArea, "12", &CRoom::m_szEstimateArea, "12"},
        {Col::ColArea, "twelve", &CRoom::m_szEstimateArea, "twelve"}, // stored as typed
        {Col::ColHeatIndex, "80", &CRoom::m_szHeatIndex, "80"},
        {Col::ColCoolIndex, "abc", &CRoom::m_szIndex, "0"}, // no number: 0
    };
    for (const Case& c : cases) {
        type(c.column, c.typed);
        EXPECT_EQ(room(0, 0)->*c.member, c.stored) << c.typed;
    }
    EXPECT_EQ(room(0, 0)->m_szLoad, "0"); // estimated from an area of letters
    EXPECT_FALSE(grid()->IsCellEditable(1, Col::ColCoolLoad));
    EXPECT_TRUE(grid()->IsCellEditable(1, Col::ColArea));
}

TEST_F(EstimatePage, TypedLoadsHideTheIndicesAndKeepTheLastEstimate)
{
    toggleInputDirectly();
    EXPECT_EQ(room(0, 0)->m_bLoadCalculate, 0);
    EXPECT_TRUE(page.InputDirectlyBox()->isChecked());
    for (int c : {Col::ColArea, Col::ColCoolIndex, Col::ColHeatIndex})
        EXPECT_EQ(grid()->GetColumnWidth(c), 0) << c;
    EXPECT_EQ(cell(Col::ColCoolLoad), "3000");
    EXPECT_TRUE(grid()->IsCellEditable(1, Col::ColCoolLoad));
    type(Col::ColCoolLoad, "2500");
    EXPECT_EQ(room(0, 0)->m_szLoad, "2500");
    EXPECT_EQ(room(0, 0)->m_dbCoolLoad[7], 2500.0);

    // A right click offers no index list for typed loads.
    emit grid()->rightClicked(1, 3);
    EXPECT_FALSE(page.LoadList()->isVisible());

    toggleInputDirectly(); // estimated again, from the indices
    EXPECT_EQ(cell(Col::ColCoolLoad), "3000");
    EXPECT_EQ(grid()->GetColumnWidth(Col::ColCoolIndex), 100);
    emit grid()->rightClicked(1, 3);
    EXPECT_TRUE(page.LoadList()->isVisible());
    emit grid()->clicked(1, 1);
    EXPECT_FALSE(page.LoadList()->isVisible());
}

TEST_F(EstimatePage, PickedIndicesAreStoredAsTheTableHoldsThem)
{
    project.m_nUnitIndex = 2; // Btu/h: the table's W/m² are stored as they stand
    page.ApplyLoadIndex("Office", "140", "80");
    EXPECT_EQ(room(0, 0)->m_szIndex, "140");
    EXPECT_EQ(room(0, 0)->m_szHeatIndex, "80");
    EXPECT_EQ(room(0, 0)->m_szLoad, "2800");
}

TEST_F(EstimatePage, AGoneRoomIsNoLongerEdited)
{
    floor(0)->DeleteRoom("1001");
    EXPECT_EQ(page.CurrentRoom(), nullptr);
    EXPECT_EQ(cell(Col::ColName), "R1001"); // the grid keeps what it showed
    type(Col::ColName, "x");
    page.ApplyLoadIndex("Office", "1", "1");
    toggleInputDirectly();
    emit grid()->rightClicked(1, 3);
    EXPECT_FALSE(page.LoadList()->isVisible());

    page.SetCurrentRoom(floor(0)->AddRoom());
    page.FillRoomGrid();
    page.ForgetRoom(); // a new project: the header row alone
    EXPECT_EQ(page.CurrentRoom(), nullptr);
    EXPECT_EQ(grid()->GetRowCount(), 1);
}
