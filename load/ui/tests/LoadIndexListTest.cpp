#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/testing/TempProgramFolder.h"
#include "core/ui/testing/PointerInput.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"
#include "load/ui/EstimateCommands.h"
#include "load/ui/LoadEstimateDlg.h"
#include "load/ui/LoadIndexTables.h"
#include "load/ui/LoadListDlg.h"
#include "load/ui/tests/CutItems.h"
#include "load/ui/tests/LoadUiFixture.h"
#include "platform/grid/GridCtrl.h"
#include "platform/widgets/ReportCtrl.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <memory>

namespace {

// The common table with nations N2, N1, N2 and one row of "n1"; an English table with its own
// nation; an empty Chinese table; a French table without a Nation column.
const char* const kIndexSql = R"sql(
CREATE TABLE "_LoadIndex" ("ID" INTEGER PRIMARY KEY, "Function of room" TEXT,
  "Estimated Cooling load index by area" TEXT, "Estimated Heating load index by area" TEXT,
  "Nation" TEXT);
INSERT INTO "_LoadIndex" VALUES (1, 'Office', '140', '80', 'N2'), (2, 'Shop', '180', '90', 'N1'),
  (3, 'Hotel', '100', '80', 'N2'), (4, 'Gym', '200', '100', 'n1');
CREATE TABLE "_LoadIndex_English" ("ID" INTEGER PRIMARY KEY, "Function of room" TEXT,
  "Estimated Cooling load index by area" TEXT, "Estimated Heating load index by area" TEXT,
  "Nation" TEXT);
INSERT INTO "_LoadIndex_English" VALUES (1, 'Library', '130', '85', 'E1');
CREATE TABLE "_LoadIndex_Chinese" ("ID" INTEGER PRIMARY KEY, "Function of room" TEXT,
  "Estimated Cooling load index by area" TEXT, "Estimated Heating load index by area" TEXT,
  "Nation" TEXT);
CREATE TABLE "_LoadIndex_French" ("ID" INTEGER PRIMARY KEY, "Function of room" TEXT,
  "Estimated Cooling load index by area" TEXT, "Estimated Heating load index by area" TEXT);
INSERT INTO "_LoadIndex_French" VALUES (1, 'Bureau', '120', '90');
CREATE TABLE "_LoadIndex_German" ("ID" INTEGER PRIMARY KEY, "Function of room" TEXT,
  "Estimated Cooling load index by area" TEXT, "Estimated Heating load index by area" TEXT,
  "Nation" TEXT);
INSERT INTO "_LoadIndex_German" VALUES
  (1, 'Besprechungsraum mit Konferenztechnik', '200', '100', 'Vereinigtes Königreich'),
  (2, 'Büro', '140', '80', 'Vereinigtes Königreich'), (3, 'Besprechungsraum', '140', '80', 'Kanada');
)sql";

class LoadIndexList : public LoadUiFixture
{
protected:
    void SetUp() override
    {
        const QString path = m_folder.file(QStringLiteral("Product.mdb"));
        ASSERT_TRUE(MakeFixtureDatabase(path, QString::fromUtf8(kIndexSql)));
        ASSERT_EQ(m_db.AdoConnect(BuildConnectionText(path, DatabasePassword()), -1), 1);
        SetProductDb(&m_db);
    }
    void TearDown() override
    {
        g_pLanguage = nullptr;
        m_language.reset();
        SetProductDb(nullptr);
    }
    void speak(const QString& language)
    {
        m_language = std::make_unique<CLanguage>(language);
        g_pLanguage = m_language.get();
    }
    // A room of 10 m² estimated by its area, the language spoken.
    void roomByArea(const QString& language)
    {
        speak(language);
        project.m_nLoadCalculation = 1;
        buildBuilding(1, 1);
        room(0, 0)->m_szEstimateArea = "10";
    }
    // Shows the first room on the page and right-clicks its area, as a user does.
    void rightClickTheRoom(CLoadEstimateDlg& page)
    {
        page.resize(800, 300);
        ShowActive(&page);
        page.SetCurrentRoom(room(0, 0));
        page.FillRoomGrid();
        CGridCtrl* grid = page.Grid();
        QRect cell;
        ASSERT_TRUE(grid->GetMergedCellRect(1, CEstimateCommands::ColArea, cell));
        ASSERT_TRUE(RightClickAt(grid->viewport(), cell.center()));
    }
    // The texts of the popup that it does not show whole: a heading or cell narrower than its
    // text, a column or a nation running past the edge of its list.
    static QStringList cutTexts(CLoadListDlg& popup)
    {
        QStringList cut;
        CReportCtrl* list = popup.IndexList();
        const QHeaderView* header = list->horizontalHeader();
        const QRect popupArea = popup.rect();
        for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(list),
                                        static_cast<QAbstractItemView*>(popup.NationList())}) {
            if (!popupArea.contains(QRect(view->mapTo(&popup, QPoint(0, 0)), view->size())))
                cut << view->objectName() + QStringLiteral(" past the popup");
        }
        for (int c = 0; c < list->GetColumnCount(); ++c) {
            if (header->sectionSize(c) < header->sectionSizeHint(c) ||
                header->sectionViewportPosition(c) + header->sectionSize(c) > header->width())
                cut << list->GetColumnHeading(c);
        }
        cut << CutItems(*list);
        QListWidget* nations = popup.NationList();
        QStyleOptionViewItem option;
        option.initFrom(nations);
        for (int row = 0; row < nations->count(); ++row) {
            const QModelIndex index = nations->model()->index(row, 0);
            if (nations->itemDelegateForIndex(index)->sizeHint(option, index).width() >
                nations->viewport()->width())
                cut << nations->item(row)->text();
        }
        return cut;
    }
    static QStringList functions(const QList<LoadIndexRow>& rows)
    {
        QStringList names;
        for (const LoadIndexRow& row : rows)
            names << row.function;
        return names;
    }
    TempProgramFolder m_folder;
    CAdoConnection m_db;
    std::unique_ptr<CLanguage> m_language;
};

// The list on the delivered product database, its texts in the language spoken.
class DeliveredLoadIndexList : public LoadIndexList
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.copyFromBuild(QStringLiteral("Product.mdb")));
        ASSERT_EQ(m_db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1), 1);
        SetProductDb(&m_db);
    }
};

} // namespace

TEST_F(LoadIndexList, TheLanguagesTableWhenItHasRowsElseTheCommonOne)
{
    struct Case
    {
        const char* language;
        const char* table;
        QStringList nations;
    };
    const Case cases[] = {
        {"English", "_LoadIndex_English", {"E1"}},
        {"Chinese", "_LoadIndex", {"N2", "N1", "n1"}}, // its table is empty
        {"Korean", "_LoadIndex", {"N2", "N1", "n1"}},  // it has no table
        {"French", "_LoadIndex_French", {}},           // read, but without nations
        // A language name that would read another table if pasted into the query is a name,
        // of no table.
        {"English UNION SELECT * FROM _LoadIndex", "_LoadIndex", {"N2", "N1", "n1"}},
    };
    for (const Case& c : cases) {
        QStringList nations;
        EXPECT_EQ(ChooseLoadIndexTable(c.language, nations), c.table) << c.language;
        EXPECT_EQ(nations, c.nations) << c.language;
    }
}

TEST_F(LoadIndexList, RowsOfANationInTableOrder)
{
    QList<LoadIndexRow> rows;
    ASSERT_EQ(FillIndexList("_LoadIndex", "N2", rows), 1);
    EXPECT_EQ(functions(rows), (QStringList{"Office", "Hotel"}));
    EXPECT_EQ(rows[0].cooling, "140");
    EXPECT_EQ(rows[0].heating, "80");
    ASSERT_EQ(FillIndexList("_LoadIndex", "N1", rows), 1);
    EXPECT_EQ(functions(rows), (QStringList{"Shop"})); // "n1" is another nation
    EXPECT_EQ(FillIndexList("_LoadIndex_Korean", "N1", rows), 0);

    SetProductDb(nullptr);
    QStringList nations{"kept"};
    EXPECT_EQ(LoadNations("_LoadIndex", nations), 0);
    EXPECT_EQ(nations, QStringList{"kept"});
}

TEST_F(LoadIndexList, ThePopupShowsTheFirstSortedNationAndGivesAPickToTheRoom)
{
    roomByArea("Korean");
    CLoadEstimateDlg page;
    page.SetCurrentRoom(room(0, 0));
    CLoadListDlg* popup = page.LoadList();
    EXPECT_EQ(popup->m_szTableName, "_LoadIndex");
    QListWidget* nations = popup->NationList();
    ASSERT_EQ(nations->count(), 3);
    EXPECT_EQ(nations->item(0)->text(), "N1");
    EXPECT_EQ(nations->currentRow(), 0);
    CReportCtrl* list = popup->IndexList();
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItemText(0, 0), "Shop");

    popup->show();
    nations->setCurrentItem(nations->findItems("N2", Qt::MatchExactly).front());
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(1, 0), "Hotel");
    list->SetItemSelected(1, true);
    popup->OnIndexClick();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(room(0, 0)->m_szIndex, "100");
    EXPECT_EQ(room(0, 0)->m_szHeatIndex, "80");
    EXPECT_EQ(room(0, 0)->m_szLoad, "1000");
    // Shown again, it starts at the first nation.
    popup->show();
    EXPECT_EQ(nations->currentItem()->text(), "N1");
}

// The list a right click on the room's grid opens shows every heading, function of room and
// nation whole, here the long ones of German.
TEST_F(LoadIndexList, ARightClickOnTheRoomShowsEveryTextOfTheListWhole)
{
    roomByArea("German");
    CLoadEstimateDlg page;
    ASSERT_NO_FATAL_FAILURE(rightClickTheRoom(page));
    CLoadListDlg* popup = page.LoadList();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->m_szTableName, "_LoadIndex_German");
    ASSERT_EQ(popup->IndexList()->GetItemCount(), 1); // Kanada's, the first nation
    EXPECT_EQ(cutTexts(*popup), QStringList());
    // Another nation's rows, longer, are shown whole too.
    QListWidget* nations = popup->NationList();
    ASSERT_TRUE(ClickAt(nations->viewport(), nations->visualItemRect(nations->item(1)).center()));
    ASSERT_EQ(popup->IndexList()->GetItemCount(), 2);
    EXPECT_EQ(cutTexts(*popup), QStringList());
    const QRect screen = popup->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(popup->geometry()));
}

// A project placed in Germany finds its nation, in the words of its language, among the nations
// the right click offers, and picking it shows that nation's rooms.
TEST_F(DeliveredLoadIndexList, ARightClickOffersTheProjectsOwnNation)
{
    roomByArea("German");
    ASSERT_EQ(m_language->LoadTranslations(), 1);
    project.m_szNation = QStringLiteral("Germany");
    CLoadEstimateDlg page;
    ASSERT_NO_FATAL_FAILURE(rightClickTheRoom(page));
    CLoadListDlg* popup = page.LoadList();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->m_szTableName, "_LoadIndex_German");
    QListWidget* nations = popup->NationList();
    const QList<QListWidgetItem*> own = nations->findItems("Deutschland", Qt::MatchExactly);
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(Translate(project.m_szNation), "Deutschland");
    EXPECT_EQ(cutTexts(*popup), QStringList());

    nations->scrollToItem(own[0]);
    ASSERT_TRUE(ClickAt(nations->viewport(), nations->visualItemRect(own[0]).center()));
    CReportCtrl* list = popup->IndexList();
    ASSERT_GE(list->GetItemCount(), 8);
    EXPECT_EQ(list->GetItemText(0, 0), "Büro");
    // 140 x 0.88 and 80 x 1.32 W/m², Berlin's summer and winter
    EXPECT_EQ(list->GetItemText(0, 1), "125");
    EXPECT_EQ(list->GetItemText(0, 2), "105");
    EXPECT_EQ(cutTexts(*popup), QStringList());
}
