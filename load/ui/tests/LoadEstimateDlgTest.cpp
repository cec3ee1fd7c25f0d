#include "load/ui/LoadEstimateDlg.h"

#include "core/base/tests/PrintQString.h"
#include "core/ui/testing/PointerInput.h"
#include "load/ui/LoadListDlg.h"
#include "load/ui/RoomSetDlg.h"
#include "load/ui/tests/LoadUiFixture.h"
#include "platform/grid/GridCtrl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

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
        ShowActive(&page);
        page.SetCurrentRoom(r);
        page.FillRoomGrid();
    }
    CGridCtrl* grid() const { return page.Grid(); }
    QString cell(int column) const { return grid()->GetItemText(1, column); }
    // Double-clicks the room's cell, types the text into its editor and presses Enter.
    void type(int column, const QString& text)
    {
        int x = grid()->GetColumnWidth(column) / 2;
        for (int c = 0; c < column; ++c)
            x += grid()->GetColumnWidth(c);
        const QPoint at(x, grid()->GetRowHeight(0) + grid()->GetRowHeight(1) / 2);
        ASSERT_TRUE(DoubleClickAt(grid()->viewport(), at));
        auto* editor = grid()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // On its LED, at the box's left.
    void toggleInputDirectly()
    {
        QCheckBox* box = page.InputDirectlyBox();
        ASSERT_TRUE(ClickAt(box, QPoint(12, box->height() / 2)));
    }

    CLoadEstimateDlg page;
};

} // namespace

TEST_F(EstimatePage, EstimatesFromTheIndicesInThePowerUnit)
{
    EXPECT_EQ(cell(Col::ColNo), "1");
    EXPECT_EQ(cell(Col::ColArea), "20");
    EXPECT_EQ(cell(Col::ColCoolLoad), "3000");
    EXPECT_EQ(cell(Col::ColHeatLoad), "2000");
    EXPECT_EQ(grid()->GetItemText(0, Col::ColCoolIndex), "Estimated Cooling Load Index\nW/m^2");

    project.m_nUnitIndex = 0; // kW
    page.UpdateTexts();
    page.FillRoomGrid();
    EXPECT_EQ(grid()->GetItemText(0, Col::ColCoolIndex), "Estimated Cooling Load Index\nkW/m^2");
    EXPECT_EQ(grid()->GetItemText(0, Col::ColCoolLoad), "Cooling Load\nkW");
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
        {Col::ColHeatIndex, "80", &CRoom::m_szHeatIndex, "80"},
        {Col::ColCoolIndex, "abc", &CRoom::m_szIndex, "0"}, // no number: 0
    };
    for (const Case& c : cases) {
        type(c.column, c.typed);
        EXPECT_EQ(room(0, 0)->*c.member, c.stored) << c.typed;
    }
    EXPECT_EQ(room(0, 0)->m_szLoad, "0");
    EXPECT_TRUE(user.messages.isEmpty());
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

TEST_F(EstimatePage, AnAreaThatIsNoRoomsIsRefusedAndTheRoomKeepsItsOwn)
{
    struct Case
    {
        const char* typed;
        const char* refusal; // empty: taken
    };
    const Case cases[] = {
        {"abc", "Please enter a number."},
        {"", "Please enter a number."},
        {"-20", "Please enter a number between 0 and 100000."},
        {"1e11", "Please enter a number between 0 and 100000."},
        {"100000.5", "Please enter a number between 0 and 100000."},
        {"0", ""},
        {"100000", ""},
        {"35.5", ""},
    };
    QString area = "20";
    room(0, 0)->m_szArea = area;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        user.messages.clear();
        type(Col::ColArea, c.typed);
        const QString refusal = QString::fromUtf8(c.refusal);
        if (refusal.isEmpty())
            area = c.typed;
        EXPECT_EQ(user.messageTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        EXPECT_EQ(room(0, 0)->m_szArea, area);
        EXPECT_EQ(room(0, 0)->m_szEstimateArea, area);
        EXPECT_EQ(cell(Col::ColArea), area);
        EXPECT_GE(room(0, 0)->m_szLoad.toDouble(), 0.0);
    }
}

TEST_F(EstimatePage, AnIndexNoRoomNeedsIsKeptWithAWarning)
{
    const QString warning = "A load index above %1 is implausible for a room. Please check the "
                            "unit of the value typed.";
    struct Case
    {
        int unit; // 0 kW, 1 W
        int column;
        const char* typed;
        const char* most; // empty: no warning
    };
    const Case cases[] = {
        // An office's 140 W/m² typed while the column is in kW/m²: a room of 2,800 kW.
        {0, Col::ColCoolIndex, "140", "1 kW/m^2"},
        {0, Col::ColHeatIndex, "90", "1 kW/m^2"},
        {0, Col::ColCoolIndex, "0.14", ""},
        {0, Col::ColCoolIndex, "1", ""},
        {1, Col::ColCoolIndex, "1001", "1000 W/m^2"},
        {1, Col::ColCoolIndex, "1000", ""},
        {1, Col::ColHeatIndex, "140", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        project.m_nUnitIndex = c.unit;
        page.UpdateTexts();
        page.FillRoomGrid();
        user.messages.clear();
        type(c.column, c.typed);
        const QString most = QString::fromUtf8(c.most);
        EXPECT_EQ(user.messageTexts(),
                  most.isEmpty() ? QStringList() : QStringList{warning.arg(most)});
        // Kept as typed: the user may mean it.
        EXPECT_EQ(cell(c.column), c.typed);
    }
}

// Every header shows whole, its unit included, in a column of its own width.
TEST_F(EstimatePage, TheHeadersShowTheirUnitsWhole)
{
    for (int unit : {0, 2, 3}) {
        project.m_nUnitIndex = unit;
        page.UpdateTexts();
        page.FillRoomGrid();
        const QFontMetrics metrics(grid()->font());
        for (int c = 0; c < CEstimateCommands::ColumnCount; ++c) {
            const QString header = grid()->GetItemText(0, c);
            const int width = grid()->GetColumnWidth(c) - 8; // the cell's text margins
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, header);
            SCOPED_TRACE(header.toStdString());
            EXPECT_LE(needed.height(), grid()->GetRowHeight(0));
            EXPECT_TRUE(header.contains('\n') || metrics.horizontalAdvance(header) <= width);
            if (c >= Col::ColCoolIndex) {
                EXPECT_TRUE(header.endsWith(GetPowerUnitSuffix().trimmed() +
                                            (c <= Col::ColHeatIndex ? "/m^2" : "")));
            }
        }
        EXPECT_GE(grid()->height(), grid()->GetRowHeight(0) + grid()->GetRowHeight(1));
        EXPECT_GE(page.InputDirectlyBox()->y(), grid()->geometry().bottom());
    }
}

// The detailed calculation writes the fields typed loads are kept in; back in the estimate the
// typed loads are there again, and loads typed afterwards are kept as well.
TEST_F(EstimatePage, TypedLoadsOutliveADetailedCalculation)
{
    toggleInputDirectly();
    type(Col::ColCoolLoad, "2500");
    type(Col::ColHeatLoad, "1800");
    for (const char* typed : {"2500", "2600"}) {
        SCOPED_TRACE(typed);
        type(Col::ColCoolLoad, typed);
        project.m_nLoadCalculation = 0; // "Detailed Calculation"
        CRoomSetDlg editor;
        editor.SetRoom(room(0, 0)); // the room has no items yet
        EXPECT_EQ(room(0, 0)->m_szLoad, "0");
        project.m_nLoadCalculation = 1;
        page.FillRoomGrid();
        EXPECT_EQ(cell(Col::ColCoolLoad), typed);
        EXPECT_EQ(cell(Col::ColHeatLoad), "1800");
        EXPECT_EQ(room(0, 0)->m_szLoad, typed);
        EXPECT_EQ(room(0, 0)->m_dbCoolLoad[12], QString(typed).toDouble());
    }
    // Estimated rooms are estimated as before.
    toggleInputDirectly();
    EXPECT_EQ(cell(Col::ColCoolLoad), "3000");
}
