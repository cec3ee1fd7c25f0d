// What Ziriza writes, Vantro reads: a product added to the index with a model of its own and
// that model's performance tables made in the table list.
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "selection/PerformanceTable.h"
#include "ziriza/ui/IndexDlg.h"
#include "ziriza/ui/ModelNameDlg.h"
#include "ziriza/ui/TableEditDlg.h"
#include "ziriza/ui/TableListDlg.h"
#include "ziriza/ui/tests/ZirizaUiTest.h"

#include <QListWidget>
#include <QPushButton>

namespace {

class VantroReads : public DeliveredDatabase
{
protected:
    void TearDown() override { SetProductDb(nullptr); }

    static void answerName(const QString& name, QPushButton* button)
    {
        OnModal<CModelNameDlg> dialog([name](CModelNameDlg& shown) {
            shown.Edit()->setText(name);
            shown.accept();
        });
        button->click();
    }
};

TEST_F(VantroReads, AModelAddedInZirizaIsSelectableWithItsPerformanceTables)
{
    {
        CIndexDlg index(db);
        CGridCtrl* grid = index.Grid();
        select(grid, rowOf(grid, "VRFA_OUT"));
        answerName("vrfx_out", index.Button(1002));
        const int row = rowOf(grid, "VRFX_OUT");
        ASSERT_GE(row, 1);
        const QStringList fields = {"OUTDOOR-X", "VRF-X", "R410A", "OUT", "VRF", "out_single.bmp"};
        for (int c = 0; c < fields.size(); ++c)
            type(grid, row, c + 1, fields[c]);

        // The model, renamed in the new product's table.
        OnModal<CTableEditDlg> table([&](CTableEditDlg& shown) {
            CGridCtrl* models = shown.Grid();
            const int model = rowOf(models, "VOA-280");
            type(models, model, 0, "VOX-28.0");
            EXPECT_EQ(shown.GetMode(), CTableEditDlg::OutdoorProducts);
            shown.reject();
        });
        select(grid, row);
        index.Button(1006)->click();
    }
    {
        CTableListDlg tables(db);
        for (const char* kind : {"C", "H"}) {
            const QString source = QStringLiteral("VOA_280_%1").arg(kind);
            tables.List()->setCurrentItem(tables.List()->findItems(source, Qt::MatchExactly)[0]);
            answerName(QStringLiteral("vox-28.0_%1").arg(kind), tables.Button(1018));
        }
    }
    EXPECT_TRUE(user.messages.isEmpty());
    {
        CTableEditDlg table(db, "VRFX_OUT", CTableEditDlg::OutdoorProducts);
        const int model = rowOf(table.Grid(), "VOX-28.0");
        ASSERT_GE(model, 1);
        EXPECT_FALSE(table.Grid()->GetItemFgColour(model, 0).isValid()) << "it has its tables";
    }

    SetProductDb(&db);
    CProductIndex index;
    ASSERT_EQ(index.Load(), 1);
    const CMultiProduct* family = index.FindVrfGroup("VRF-X", "R410A");
    ASSERT_NE(family, nullptr);
    ASSERT_EQ(family->m_arrOut.size(), 1);
    EXPECT_EQ(family->m_arrOut[0].m_szTableName, "VRFX_OUT");
    EXPECT_EQ(family->m_arrOut[0].m_szProductName, "OUTDOOR-X");

    CPerformanceTables tables;
    const auto added = tables.ReadCoolingCapacity("VOX-28.0", 100, 35, 19, OutdoorAxis::DryBulb);
    const auto original = tables.ReadCoolingCapacity("VOA-280", 100, 35, 19, OutdoorAxis::DryBulb);
    ASSERT_TRUE(added.has_value());
    ASSERT_TRUE(original.has_value());
    EXPECT_DOUBLE_EQ(*added, *original);
    EXPECT_NEAR(*added, 28.0, 0.05) << "the rated capacity at the rating point";
    EXPECT_TRUE(tables.ReadHeatingCapacity("VOX-28.0", 100, 7, 20, OutdoorAxis::DryBulb));
}

} // namespace
