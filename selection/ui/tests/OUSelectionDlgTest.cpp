#include "selection/ui/OUSelectionDlg.h"

#include "core/base/tests/PrintQString.h"
#include "gridext/ColumnFit.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/ReportCtrl.h"
#include "selection/ui/OutWnd.h"
#include "selection/ui/OutdoorSelection.h"
#include "selection/ui/tests/PageOnCatalogue.h"

#include <QComboBox>
#include <QLabel>
#include <functional>

namespace {

// Two systems of VRF-A rows: S1 with three units of the office, S2 with none yet listed.
class OUSelectionPage : public PageOnCatalogue<COUSelectionDlg>
{
protected:
    void AddRows() override
    {
        for (const char* capacity : {"2.8", "5.6", "7.1"})
            unit(build::Row(project, office, capacity), "S1");
        unit(build::Row(project, hall, "3.6"), "S2");
    }

    static void unit(CRowData* row, const char* system)
    {
        row->m_szSystemName = system;
        row->m_Unit.m_szContents = "VRF-A";
        row->m_Unit.m_szRefrigerant = "R410A";
        row->m_Unit.m_szProductName = "WALL-MOUNTED";
    }
    int modelRow(const QString& model)
    {
        for (int row = 0; row < page->ModelList()->GetItemCount(); ++row)
            if (page->ModelList()->GetItemText(row, 0) == model)
                return row;
        return -1;
    }
};

TEST_F(OUSelectionPage, ShowingThePageBuildsTheSystemsAndShowsTheFirst)
{
    page->show();
    ASSERT_EQ(page->SystemList()->GetItemCount(), 2);
    EXPECT_EQ(page->SystemList()->GetItemText(1, 0), "S2");
    CUnitSystem* first = project.FindUnitSystem("S1");
    EXPECT_EQ(project.CurrentSystem().Get(), first);
    EXPECT_EQ(page->Grid()->GetRowCount(), 4);
    EXPECT_EQ(page->Grid()->GetItemText(3, kOURoom), "1001-3");
    EXPECT_EQ(page->SeriesList()->currentText(), "OUTDOOR-6-22HP");
    EXPECT_GT(page->ModelList()->GetItemCount(), 5);

    // Another system clicked; shown again, the page makes the first one current again.
    page->OnClickSystemList(1);
    EXPECT_EQ(project.CurrentSystem().Get(), project.FindUnitSystem("S2"));
    EXPECT_EQ(page->Grid()->GetRowCount(), 2);
    page->hide();
    page->show();
    EXPECT_EQ(project.CurrentSystem().Get(), first);
}

// The units' grid grows with its columns, widened for a longer language's titles or a longer
// text of its lines, as far as the page reaches, without the page changing its size.
TEST_F(OUSelectionPage, TheGridWidensWithItsColumns)
{
    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"Russian titles",
         [this] {
             UseLanguage(QStringLiteral("Russian"));
             page->UpdateTexts();
         }},
        {"a floor of a long name",
         [this] {
             for (const auto& row : project.m_RowList)
                 row->m_szFloorName = QString(60, QLatin1Char('W'));
             page->UpdateUnitTexts();
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // Each on a page of its own in English, its grid as wide as the template's.
        UseLanguage(QStringLiteral("English"));
        page = std::make_unique<COUSelectionDlg>(&main.window);
        page->resize(960, 580);
        page->show();
        const int before = GridWidthShowing(*page->Grid());
        c.make();
        ASSERT_GT(GridWidthShowing(*page->Grid()), before);
        EXPECT_EQ(page->Grid()->width(), std::min(page->width(), GridWidthShowing(*page->Grid())));
    }
}

TEST_F(OUSelectionPage, ADoubleClickGivesTheSystemItsOutdoorUnit)
{
    page->show();
    CUnitSystem* system = project.CurrentSystem().Get();
    const int row = modelRow("VOA-160");
    ASSERT_GE(row, 0);
    page->OnDblclkModelList(row);
    EXPECT_EQ(system->m_OutUnit.m_szModel, "VOA-160");
    EXPECT_EQ(system->m_OutUnit.m_szProductName, "OUTDOOR-6-22HP");
    EXPECT_EQ(page->ModelList()->GetItemBkColor(row, 0), QColor(49, 106, 197));
    const COutWnd& info = *page->Info();
    EXPECT_EQ(info.m_szTitle, "S1");
    EXPECT_EQ(info.m_arLines.value(6), "Combination Ratio:96.9%"); // 15.5 / 16
    EXPECT_FALSE(info.m_pPicture->pixmap().isNull());
    EXPECT_EQ(page->CheckCombinationRatio(), 0); // S2 has no outdoor unit yet

    // A double click beside the models leaves the outdoor unit as it is.
    page->OnDblclkModelList(-1);
    EXPECT_EQ(system->m_OutUnit.m_szModel, "VOA-160");
}

TEST_F(OUSelectionPage, DeletingTheCurrentSystemLeavesNothingShownOfIt)
{
    page->show();
    ASSERT_NE(project.CurrentSystem().Get(), nullptr);
    project.DeleteAllUnitSystems();
    EXPECT_EQ(page->Grid()->GetRowCount(), 1);
    EXPECT_EQ(page->ModelList()->GetItemCount(), 0);
    EXPECT_TRUE(page->Info()->m_arLines.isEmpty());
    page->UpdateUnitTexts(); // nothing left to dereference
}

TEST_F(OUSelectionPage, ASystemOfAnotherFamilyIsOfferedNoOtherSeries)
{
    page->show();
    ASSERT_GT(page->ModelList()->GetItemCount(), 0);
    CUnitSystem* second = project.FindUnitSystem("S2");
    second->m_nSystemStyle = 1;
    page->OnClickSystemList(1);
    EXPECT_EQ(page->SeriesList()->count(), 0);
    EXPECT_EQ(page->ModelList()->GetItemCount(), 0);
}

} // namespace
