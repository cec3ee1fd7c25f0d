#include "selection/ui/GridTips.h"

#include "core/base/Files.h"
#include "core/base/tests/PrintQString.h"
#include "diagrams/Controllers.h"
#include "platform/grid/GridCtrl.h"
#include "selection/ui/IUSelection.h"
#include "selection/ui/tests/SelectionProject.h"

#include <gtest/gtest.h>

namespace {

struct TipCase
{
    int mode, line, col;
    const char* text; // empty: no tip
};

TEST(GridTips, TheIndoorUnitGridShowsTheSeriesOfTypeAndModelCells)
{
    SelectionProject s;
    s.AddOfficeAndHall();
    build::Row(s.project, s.office, "2.8");
    build::Row(s.project, s.office, "5.6")->m_Unit.m_szContents.clear();
    build::Row(s.project, s.hall, "3.6");
    const TipCase cases[] = {
        {3, 1, kIUType, "V4+"}, {3, 3, kIUModel, "V4+"}, {3, 2, kIUType, ""}, // no series
        {3, 0, kIUType, ""},    {3, 4, kIUType, ""},     {3, 1, kIUCapacityCool, ""},
        {-1, 1, kIUType, ""},   {0, 1, kIUType, ""},
    };
    for (const TipCase& c : cases) {
        const GridTip tip = IUTypeTip(s.project, c.mode, c.line, c.col);
        EXPECT_EQ(tip.text, c.text) << c.mode << " " << c.line << " " << c.col;
    }
}

TEST(GridTips, TheControllerGridsShowTheNoticeOfTheModelBeside)
{
    CControllerCatalogue catalogue;
    CControlStyle wired;
    wired.m_szModel = "CW-1";
    wired.m_szControlName = "Wired controller";
    wired.m_szNotice = "One per room";
    wired.m_szBmp = "ctrl_wired.bmp";
    catalogue.m_ControllerAr << wired;
    CGridCtrl grid;
    grid.SetColumnCount(8);
    grid.SetRowCount(3);
    grid.SetItemText(1, 6, "CW-1");
    grid.SetItemText(1, 2, "CW-1");
    grid.SetItemText(0, 6, "CW-1"); // titles never tip
    grid.SetItemText(2, 6, "CX-9"); // not in the catalogue
    const TipCase cases[] = {
        {0, 1, 5, "Wired controller\nOne per room"},
        {1, 1, 1, "Wired controller\nOne per room"},
        {0, 1, 1, ""},
        {1, 1, 5, ""},
        {0, 0, 5, ""},
        {0, 2, 5, ""},
        {-1, 1, 5, ""},
        {3, 1, 5, ""},
    };
    for (const TipCase& c : cases) {
        const GridTip tip = ControllerTip(catalogue, grid, c.mode, c.line, c.col);
        EXPECT_EQ(tip.text, c.text) << c.mode << " " << c.line << " " << c.col;
    }
    EXPECT_EQ(ControllerTip(catalogue, grid, 0, 1, 5).picture,
              GetBmpDirectory() + "ctrl_wired.bmp");
}

} // namespace
