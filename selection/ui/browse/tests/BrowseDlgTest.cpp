#include "selection/ui/browse/BrowseDlg.h"

#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "dbaccess/AdoRecordSet.h"
#include "platform/grid/GridCtrl.h"
#include "project/Project.h"
#include "selection/tests/DeliveredCatalogue.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

namespace {

// The browser on a copy of the delivered Product.mdb.
class Browser : public DeliveredCatalogue
{
protected:
    void Open(int mode)
    {
        dlg = std::make_unique<CBrowseDlg>();
        dlg->m_nMode = mode;
        dlg->resize(1200, 700);
        dlg->OnInitDialog();
    }
    void TearDown() override
    {
        dlg.reset();
        DeliveredCatalogue::TearDown();
    }

    // Every product item of the tree, in tree order.
    QList<QTreeWidgetItem*> Leaves() const
    {
        QList<QTreeWidgetItem*> leaves;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            if (item->childCount() == 0 && item->parent() && item->parent()->parent())
                leaves.append(item);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i));
        };
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            walk(tree()->topLevelItem(i));
        return leaves;
    }
    QTreeWidgetItem* Leaf(const QString& product) const
    {
        for (QTreeWidgetItem* leaf : Leaves())
            if (leaf->text(0) == product)
                return leaf;
        return nullptr;
    }
    void Choose(const QString& product)
    {
        QTreeWidgetItem* leaf = Leaf(product);
        ASSERT_NE(leaf, nullptr) << product.toStdString();
        tree()->setCurrentItem(leaf);
    }

    // The grid row of a field and the grid column of a model.
    int Row(const QString& field) const { return int(dlg->FieldNames().indexOf(field)); }
    int Column(const QString& model) const
    {
        for (int c = 3; c < grid()->GetColumnCount(); ++c)
            if (grid()->GetItemText(0, c) == model)
                return c;
        return -1;
    }

    // Types text into a cell's editor and presses Enter.
    void Type(int row, int col, const QString& text)
    {
        ASSERT_TRUE(grid()->EditCell(row, col));
        auto* editor = grid()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
    }

    // A field of a model as Product.mdb holds it, read through a connection of its own.
    QString Stored(const QString& table, const QString& model, const QString& field)
    {
        CAdoConnection other;
        EXPECT_EQ(other.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb"))), 1);
        CAdoRecordSet records(&other);
        if (records.Open(QStringLiteral("select * From ") + QuoteIdentifier(table) +
                             QStringLiteral(" where \"Model+Model+Model\" = ?"),
                         QVariantList{model}) != 1)
            return QStringLiteral("<no record>");
        QString text;
        records.GetValueString(text, field);
        return text;
    }

    QTreeWidget* tree() const { return dlg->Tree(); }
    CGridCtrl* grid() const { return dlg->Grid(); }

    InteractionRecorder user;
    std::unique_ptr<CBrowseDlg> dlg;
};

const QString kCooling = QStringLiteral("Capacity+Cooling+kW");

TEST_F(Browser, EveryProductOfTheCatalogueShowsItsTable)
{
    Open(0);
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), "VRF");
    EXPECT_EQ(tree()->topLevelItem(1)->text(0), "MULTI");
    EXPECT_EQ(tree()->topLevelItem(2)->text(0), "UNITARY");
    const QList<QTreeWidgetItem*> leaves = Leaves();
    int visibleRows = 0;
    for (const CIndexContent& row : m_index.m_arrIndexContent)
        visibleRows += row.m_szStyle == QLatin1String("VRF") || row.m_szInOrOut == "IN" ? 1 : 0;
    // One leaf per visible VRF row and indoor row, and one outdoor leaf per MULTI or UNIT family.
    EXPECT_EQ(leaves.size(),
              visibleRows + m_index.m_arrMultiVariableProduct.size() + m_index.m_arrUnitary.size());
    QSet<QString> tables;
    for (QTreeWidgetItem* leaf : leaves) {
        SCOPED_TRACE(leaf->parent()->parent()->text(0).toStdString() + " " +
                     leaf->text(0).toStdString());
        tree()->setCurrentItem(leaf);
        const CBrowseTable& table = dlg->Table();
        EXPECT_FALSE(table.TableName().isEmpty());
        tables.insert(table.TableName());
        ASSERT_GT(table.RecordCount(), 0);
        EXPECT_EQ(grid()->GetColumnCount(), table.RecordCount() + 3);
        EXPECT_EQ(dlg->FieldNames().first(), "Model+Model+Model");
        EXPECT_FALSE(dlg->FieldNames().contains("_BMP"));
        EXPECT_FALSE(dlg->FieldNames().contains("PERMITTEDCALRULE"));
        EXPECT_EQ(grid()->GetItemText(0, 0), "Model");
        EXPECT_EQ(grid()->GetItemText(0, 3), table.Text(0, 1));
        EXPECT_EQ(grid()->GetItemText(Row(kCooling), 2), "kW");
        EXPECT_EQ(grid()->GetFixedRowCount(), 1);
        EXPECT_FALSE(grid()->IsCellEditable(Row(kCooling), 3));
    }
    EXPECT_GE(tables.size(), 20);
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(Browser, TheGridFollowsTheTreeWithTheKeys)
{
    Open(0);
    tree()->expandAll();
    tree()->show();
    Choose(QStringLiteral("WALL-MOUNTED"));
    EXPECT_EQ(dlg->Table().TableName(), "VRFA_WALL");
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_Down);
    EXPECT_EQ(tree()->currentItem()->text(0), "4WAY-CASSETTE");
    EXPECT_EQ(dlg->Table().TableName(), "VRFA_CST4");
    EXPECT_EQ(grid()->GetItemText(0, 3), dlg->Table().Text(0, 1));
    // A series item shows no table: the grid keeps the last one.
    tree()->setCurrentItem(Leaf(QStringLiteral("WALL-MOUNTED"))->parent()->parent());
    EXPECT_EQ(dlg->Table().TableName(), "VRFA_CST4");
}

// The field names down the left, merged over rows or columns, and the values show whole in
// the languages with the longest words: a click on every product of the tree, as the user
// browses.
TEST_F(Browser, EveryNameAndValueShowsWhole)
{
    for (const char* language : {"English", "German", "Russian"}) {
        SCOPED_TRACE(language);
        UseLanguage(QString::fromLatin1(language));
        Open(0);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        tree()->expandAll();
        for (QTreeWidgetItem* leaf : Leaves()) {
            SCOPED_TRACE(leaf->text(0).toStdString());
            tree()->scrollToItem(leaf);
            QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                              tree()->visualItemRect(leaf).center());
            ASSERT_EQ(tree()->currentItem(), leaf);
            const QFontMetrics metrics(grid()->font());
            for (int row = 0; row < grid()->GetRowCount(); ++row)
                for (int col = 0; col < grid()->GetColumnCount(); ++col) {
                    const CGridCellBase* cell = grid()->GetCell(row, col);
                    if (!cell || cell->IsMergedWithOthers())
                        continue;
                    const CCellRange block =
                        cell->OwnsBlock() ? cell->GetMergeRange() : CCellRange{row, col, row, col};
                    int width = 0;
                    for (int c = block.minCol; c <= block.maxCol; ++c)
                        width += grid()->GetColumnWidth(c);
                    // The cell's line and the text margins on both sides.
                    const int room = width - 1 - 2 * 4;
                    EXPECT_EQ(metrics.elidedText(cell->text, Qt::ElideRight, room), cell->text)
                        << row << "," << col << " in " << width;
                }
        }
        dlg.reset();
    }
}

// An edit is written at once, to the model the user sees, and the units of the project chosen
// from that table read their data again.
TEST_F(Browser, AnEditIsStoredAndTheProjectsUnitsFollow)
{
    CProject project;
    auto row = std::make_unique<CRowData>();
    CUnit& unit = row->m_Unit;
    unit.m_szModel = QStringLiteral("AW-28");
    unit.m_szProductName = QStringLiteral("WALL-MOUNTED");
    unit.m_szContents = QStringLiteral("VRF-A");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.LoadSpecifications();
    ASSERT_EQ(unit.m_szCapacityCoolLoad, "2.8");
    project.m_RowList.push_back(std::move(row));

    Open(1);
    Choose(QStringLiteral("WALL-MOUNTED"));
    const int col = Column(QStringLiteral("AW-28"));
    ASSERT_GE(col, 3);
    EXPECT_EQ(grid()->GetFixedRowCount(), 0);
    Type(Row(kCooling), col, QStringLiteral("2.95"));
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_EQ(grid()->GetItemText(Row(kCooling), col), "2.95");
    EXPECT_EQ(Stored("VRFA_WALL", "AW-28", kCooling), "2.95");
    EXPECT_EQ(Stored("VRFA_WALL", "AW-22", kCooling), "2.2");
    EXPECT_EQ(project.m_RowList[0]->m_Unit.m_szCapacityCoolLoad, "2.95");
}

TEST_F(Browser, ABadValueIsRefusedAndTheStoredOneShownAgain)
{
    Open(1);
    Choose(QStringLiteral("OUTDOOR-6-22HP"));
    const int col = Column(QStringLiteral("VOA-224"));
    ASSERT_GE(col, 3);
    struct
    {
        QString field;
        QString text;
        QString message;
    } const cases[] = {
        {kCooling, "22,4", "This value must be a number."},
        {"Model+Model+Model", "", "The model name cannot be empty."},
        {"Model+Model+Model", "VOA-280", "Another model of this table has that name."},
    };
    for (const auto& c : cases) {
        const QString before = grid()->GetItemText(Row(c.field), col);
        user.messages.clear();
        Type(Row(c.field), col, c.text);
        EXPECT_EQ(user.messageTexts(), QStringList{c.message}) << c.text.toStdString();
        EXPECT_EQ(grid()->GetItemText(Row(c.field), col), before) << c.text.toStdString();
    }
    EXPECT_EQ(Stored("VRFA_OUT", "VOA-224", kCooling), "22.4");
}

TEST_F(Browser, DeleteAsksFirstAndRemovesTheRecordOfTheColumn)
{
    Open(1);
    Choose(QStringLiteral("OUTDOOR-6-22HP"));
    const int records = dlg->Table().RecordCount();
    const int col = Column(QStringLiteral("VOA-280"));
    ASSERT_GE(col, 3);

    dlg->OnGridRClick(2, 2, false);
    dlg->OnDeleteRecord(); // a name column: nothing, no question
    EXPECT_TRUE(user.messages.isEmpty());

    dlg->OnGridRClick(2, col, false);
    user.answers.push_back(MessageAnswer::Cancel);
    dlg->OnDeleteRecord();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0].text, "Delete, Confirm?");
    EXPECT_EQ(user.messages[0].caption, "Warning");
    EXPECT_EQ(Stored("VRFA_OUT", "VOA-280", kCooling), "28.0");

    user.answers.push_back(MessageAnswer::Ok);
    dlg->OnDeleteRecord();
    EXPECT_EQ(Stored("VRFA_OUT", "VOA-280", kCooling), "<no record>");
    EXPECT_EQ(dlg->Table().RecordCount(), records - 1);
    EXPECT_EQ(grid()->GetColumnCount(), records + 2);
    EXPECT_EQ(Column(QStringLiteral("VOA-280")), -1);
    EXPECT_EQ(dlg->m_nClickedColumn, -1);
}

TEST_F(Browser, AddAppendsANamedRecord)
{
    Open(1);
    Choose(QStringLiteral("OUTDOOR-6-22HP"));
    const int records = dlg->Table().RecordCount();
    std::unique_ptr<QMenu> menu(dlg->CreateRecordMenu());
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "Add");
    EXPECT_EQ(menu->actions()[1]->text(), "Delete");
    EXPECT_FALSE(menu->actions()[0]->icon().isNull());
    menu->actions()[0]->trigger();
    EXPECT_EQ(dlg->Table().RecordCount(), records + 1);
    const QString name = QStringLiteral("Model%1").arg(records + 1);
    EXPECT_EQ(grid()->GetItemText(0, records + 3), name);
    EXPECT_EQ(Stored("VRFA_OUT", name, "Model+Model+Model"), name);
}

TEST_F(Browser, ViewModeChangesNothing)
{
    Open(0);
    Choose(QStringLiteral("OUTDOOR-6-22HP"));
    const int records = dlg->Table().RecordCount();
    EXPECT_FALSE(grid()->EditCell(Row(kCooling), 3));
    dlg->OnGridRClick(2, 4); // would block on a menu if it opened one
    dlg->OnAddRecord();
    dlg->OnDeleteRecord();
    dlg->OnGridEndEdit(Row(kCooling), 3, true);
    EXPECT_EQ(dlg->Table().RecordCount(), records);
    EXPECT_TRUE(user.messages.isEmpty());
}

} // namespace
