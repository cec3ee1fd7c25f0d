/*
 * Tests the quotation on two levels: the sheet BuildQuotation makes in memory, and the workbook
 * ExportQuotation writes, read back from its package while a recorder keeps the messages and the
 * files opened. Some tests use hand-made projects and price tables; those of SampleQuotation start
 * from a sample office calculated and priced in a program folder. Sheet checks walk down from row
 * 3 with a running row number, so the order of the blocks is tested too: systems, controllers, an
 * empty row, the total. The unit and language settings are global, and the tests that change them
 * put them back.
 */
#include "reports/Quotation.h"

#include "core/base/ResultsFolder.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/services/PriceTable.h"
#include "core/services/Units.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/SmallDisk.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/UnreadableDatabases.h"
#include "diagrams/Controllers.h"
#include "diagrams/piping/Material.h"
#include "platform/office/OfficePackage.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "project/tests/ProjectBuilder.h"
#include "reports/OfficeExport.h"
#include "reports/testing/ControllerChoices.h"
#include "reports/testing/PartsSystem.h"
#include "reports/testing/SampleProject.h"
#include "reports/testing/WrittenNotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace {

// The sheet rows of the sample office, read back by column letter.
QString At(const SheetModel& sheet, char column, int row)
{
    // The sheet counts its columns from 1, so 'A' gives 1 and 'H' gives 8; a column is one capital
    // letter here.
    return sheet.text(column - 'A' + 1, row);
}

// Every test gets its own instance, so prices, flags and controller counts changed in one test do
// not reach the next. Members go in reverse order: the catalogue is destroyed before the folder
// that holds its database.
class SampleQuotation : public ::testing::Test
{
protected:
    // The steps build on each other: databases copied, catalogue opened, project built, then
    // calculated, then priced and its controllers counted. A failed ASSERT here also keeps the
    // test's body from running on a half-made project.
    void SetUp() override
    {
        for (const char* name : {"Product.mdb", "Price.mdb"})
            ASSERT_TRUE(folder.copyFromBuild(QLatin1String(name))) << name;
        catalogue.emplace(); // on the database just copied
        ASSERT_TRUE(catalogue->ok());
        BuildSampleProject(project);
        ASSERT_EQ(CalculateSampleProject(project), 3)
            << user.messageTexts().join('\n').toStdString();
        // BuildQuotation takes its prices from this table in the project, so the tests of the
        // sheet alone need it filled here.
        LoadPriceTable(project.m_PriceTable);
        ASSERT_TRUE(project.m_PriceTable.m_bLoaded);
        LoadControllerCatalogue(controllers);
        project.CountControllers(controllers);
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    // Optional because it may only be constructed once SetUp has copied the database, which is
    // after the fixture's members are made.
    std::optional<SampleCatalogue> catalogue;
    CProject project;
    CControllerCatalogue controllers;
};

} // namespace

// With no systems the controllers' heading moves up to row 3, and the total follows two rows below
// it, in row 5. Having no lines to add up, the total is the plain number 0 and not a SUM formula.
TEST(Quotation, AProjectWithoutSystemsOrControllersIsHeadingAndTotalOnly)
{
    CProject project;
    const SheetModel sheet = CPrintExcel::BuildQuotation(project, CControllerCatalogue{});
    EXPECT_EQ(At(sheet, 'A', 3), QStringLiteral("Controller"));
    EXPECT_EQ(At(sheet, 'A', 5), QStringLiteral("Total Amount"));
    EXPECT_EQ(sheet.kind(8, 5), SheetModel::CellKind::Number);
    EXPECT_EQ(At(sheet, 'H', 5).toDouble(), 0.0);
    ASSERT_EQ(sheet.merges().size(), 2u);
    EXPECT_EQ(sheet.merges()[0].lastColumn, 7); // A:G
    EXPECT_EQ(sheet.merges()[1].lastColumn, 5); // A:E
    // The selection is on the total's own amount, H5.
    EXPECT_EQ(sheet.selection().row, 5);
    EXPECT_EQ(sheet.selection().firstColumn, 8);
}

// Without systems the controllers are the first block: heading in row 3, three lines in rows 4 to
// 6, row 7 empty and the total in row 8. The sum therefore ends at H6, before the empty row.
TEST(Quotation, ControllerLinesOnlyForThoseTheProjectNeeds)
{
    // Listed: the ticked entries counted above 0, in list order.
    const CControllerCatalogue catalogue = MixedControllerChoices();
    CProject project;
    const SheetModel sheet = CPrintExcel::BuildQuotation(project, catalogue);

    const QStringList expected[] = {{"1", "WIRED", "3"}, {"2", "CENTRAL", "2"}, {"3", "BMS", "1"}};
    EXPECT_EQ(At(sheet, 'A', 3), QStringLiteral("Controller"));
    int row = 4;
    for (const QStringList& line : expected) {
        EXPECT_EQ((QStringList{At(sheet, 'A', row), At(sheet, 'C', row), At(sheet, 'D', row)}),
                  line);
        ++row;
    }
    EXPECT_TRUE(At(sheet, 'A', row).isEmpty());
    EXPECT_EQ(At(sheet, 'A', row + 1), QStringLiteral("Total Amount"));
    EXPECT_EQ(At(sheet, 'H', row + 1), QStringLiteral("=SUM(H4:H6)"));
}

// A system of one joint, one MS box and one four-way distributor, its lines written out by
// hand; its name, typed as a formula, stays the text it is.
TEST(Quotation, EachPartOfASmallSystemIsQuotedOnceUnderItsOwnDescription)
{
    using K = SheetModel::CellKind;
    CProject project;
    const QString name = QStringLiteral("=SUM(A1) <sys> & \"1\"");
    PartsSystem(project, project.AddFloor(), name);
    const SheetModel sheet = CPrintExcel::BuildQuotation(project, CControllerCatalogue{});

    EXPECT_EQ(At(sheet, 'A', 3), name);
    EXPECT_EQ(sheet.kind(1, 3), K::Text);
    // Columns A to E of each line: number, description, model, quantity, unit. Only the pipes have
    // a unit, since their quantity is a length and the others' is a count.
    const QStringList expected[] = {
        {"1", "Outdoor Unit", "OU-28.0", "1", ""},
        {"2", "Indoor Unit", "IU-2.8", "3", ""},
        {"3", "Pipe", "Φ12.7*1.0", "12", "m"},
        {"4", "Pipe", "Φ6.35*0.8", "12", "m"},
        {"5", "Branch", "J-1", "1", ""},
        {"6", "MSBox", "MS-1", "1", ""},
        {"7", "Four divergence box", "FQ-01", "1", ""},
    };
    int row = 4;
    for (const QStringList& line : expected) {
        QStringList cells;
        for (char column = 'A'; column <= 'E'; ++column)
            cells << At(sheet, column, row);
        EXPECT_EQ(cells, line) << row;
        // The same text could be stored as a number or as a text, so the kinds are checked
        // besides. The quantity has to be a number because the amount's formula multiplies it.
        EXPECT_EQ(sheet.kind(1, row), K::Number) << row;
        EXPECT_EQ(sheet.kind(4, row), K::Number) << row;
        EXPECT_EQ(sheet.kind(2, row), K::Text) << row;
        EXPECT_EQ(sheet.kind(3, row), K::Text) << row;
        EXPECT_EQ(sheet.kind(8, row), K::Formula) << row;
        ++row;
    }
    // After seven lines from row 4 on, row is 11: the controllers' heading. No controller follows,
    // so row 12 is empty and the total is in row 13, its sum ending at the last line, H10.
    EXPECT_EQ(At(sheet, 'A', row), QStringLiteral("Controller"));
    EXPECT_EQ(At(sheet, 'A', row + 2), QStringLiteral("Total Amount"));
    EXPECT_EQ(At(sheet, 'H', row + 2), QStringLiteral("=SUM(H4:H10)"));
    EXPECT_EQ(sheet.kind(8, row + 2), K::Formula);
    EXPECT_EQ(sheet.repeatedRows, 2); // the template's title and column headings
}

// A record of the line's own model comes first. Without one, a modules text joined with '+' is
// priced by adding up the modules found: at a common ratio the prices are summed and the ratio
// kept, so M1+M2 gives 1234567 + 2000001 = 3234568 at 0.8. At different ratios each price is
// multiplied first and the ratio becomes 1, so M1+M3 gives 987653.6 + 500 = 988153.6.
TEST(Quotation, CombinationsWithoutTheirOwnPriceArePricedFromTheirModulesAsNumbers)
{
    CPriceTable prices;
    prices.m_bLoaded = 1;
    prices.Add("S", "P", "COMBO", "5000", "0.9");
    prices.Add("S", "P", "M1", "1234567", "0.8");
    prices.Add("S", "P", "M2", "2000001", "0.8");
    prices.Add("S", "P", "M3", "1000", "0.5");
    // Texts joined with "_" would make these two keys one.
    prices.Add("S", "A_B", "C", "11", "1");
    prices.Add("S", "A", "B_C", "22", "1");
    struct Case
    {
        const char* name;
        const char* product;
        const char* model;
        const char* modules;
        double price, ratio; // -1: no price
    } cases[] = {
        {"own record wins", "P", "COMBO", "M1+M2", 5000, 0.9},
        {"module sum, no six-digit rounding", "P", "X", "M1+M2", 3234568, 0.8},
        {"each module at its own ratio", "P", "X", "M1+M3", 1234567 * 0.8 + 1000 * 0.5, 1},
        {"missing module left out", "P", "X", "M3+NONE", 1000, 0.5},
        {"no module priced", "P", "X", "NONE+NADA", -1, -1},
        {"a single model is not a combination", "P", "X", "X", -1, -1},
        {"keys with underscores stay apart", "A_B", "C", "", 11, 1},
        {"keys with underscores stay apart, other split", "A", "B_C", "", 22, 1},
    };
    for (const Case& c : cases) {
        const auto [price, ratio] =
            CPrintExcel::LinePrice(prices, "S", c.product, c.model, c.modules);
        // A line without a price has both texts empty rather than "0", so a missing price cannot
        // be taken for a free part.
        if (c.price < 0) {
            EXPECT_TRUE(price.isEmpty() && ratio.isEmpty()) << c.name;
            continue;
        }
        // The price is returned as text and has to read as a plain number for the sheet to store
        // it as one. Cut to six significant digits, 3234568 would become 3.23457e+06, which the
        // exact comparison below would reject.
        EXPECT_EQ(SheetModel::KindOf(price), SheetModel::CellKind::Number) << c.name;
        EXPECT_DOUBLE_EQ(price.toDouble(), c.price) << c.name;
        EXPECT_DOUBLE_EQ(ratio.toDouble(), c.ratio) << c.name;
    }
}

TEST_F(SampleQuotation, EverySystemLineHasItsAmountAndTheTotalCoversEveryLine)
{
    // A central controller chosen for two of the project's zones.
    ASSERT_FALSE(controllers.m_CentrAr.isEmpty());
    // Controllers are quoted only when ticked and counted above 0, so both fields are set; this
    // also ensures that the controllers' block has at least one line.
    controllers.m_CentrAr[0].m_bSelect = 1;
    controllers.m_CentrAr[0].m_nNum = 2;
    const SheetModel sheet = CPrintExcel::BuildQuotation(project, controllers);
    int row = 3;
    double expectedTotal = 0;
    for (const auto& system : project.UnitSystems()) {
        SCOPED_TRACE(system->m_szSystemName.toStdString());
        EXPECT_EQ(At(sheet, 'A', row), system->m_szSystemName);
        ++row;
        // The expected lines come from a material list built here from the same system, so the
        // sheet must keep that list's order as well as its models and counts.
        CMaterial material(system.get());
        material.BuildFromSystem();
        int item = 1;
        for (const auto& line : material.m_UnitAr) {
            EXPECT_EQ(At(sheet, 'A', row), QString::number(item++));
            EXPECT_EQ(At(sheet, 'C', row), line->m_szModel);
            EXPECT_EQ(At(sheet, 'D', row), QString::number(line->m_nCount));
            const CPriceInfo* price = FindPrice(project.m_PriceTable, line->m_szContents,
                                                line->m_szProductName, line->m_szModel);
            // Only a combination, with '+' in its modules, may lack a record of its own. Its price
            // is then made from its modules, so there is no single record to compare columns F and
            // G with, only the demand below that a price is there.
            ASSERT_TRUE(price || line->m_szModules.contains('+')) << line->m_szModel.toStdString();
            if (price) {
                EXPECT_EQ(At(sheet, 'F', row), price->m_szPrice);
                EXPECT_EQ(At(sheet, 'G', row), price->m_szRatio);
            }
            EXPECT_FALSE(At(sheet, 'F', row).isEmpty());
            // Added up from the sheet's own cells and at the end only required to be above 0,
            // which shows that the lines carry real prices and ratios.
            expectedTotal +=
                line->m_nCount * At(sheet, 'F', row).toDouble() * At(sheet, 'G', row).toDouble();
            EXPECT_EQ(At(sheet, 'H', row), QStringLiteral("= D%1 * F%1 * G%1").arg(row));
            ++row;
        }
        int pipes = 0;
        // A pipe entry without length gets no row in the quotation. The comparison adds 1 for each
        // entry that has a length, which gives the number of rows to expect.
        for (const auto& pipe : material.m_PipeAr)
            pipes += pipe->m_dbLength > 0;
        ASSERT_GT(pipes, 0);
        for (int i = 0; i < pipes; ++i, ++row) {
            EXPECT_EQ(At(sheet, 'A', row), QString::number(item++));
            EXPECT_EQ(At(sheet, 'B', row), QStringLiteral("Pipe"));
            EXPECT_EQ(At(sheet, 'E', row), QStringLiteral("m"));
            // Pipes have no price but keep the amount's formula. A spreadsheet takes the empty F
            // and G as 0 in the product, so these rows add nothing to the total.
            EXPECT_TRUE(At(sheet, 'F', row).isEmpty());
            EXPECT_EQ(At(sheet, 'H', row), QStringLiteral("= D%1 * F%1 * G%1").arg(row));
        }
        // How many of these there are is not worked out here, so rows are taken as long as column
        // A goes on with the next number. The next system's name or the controllers' heading ends
        // the loop.
        while (At(sheet, 'A', row) == QString::number(item)) { // joints, MS boxes
            EXPECT_FALSE(At(sheet, 'C', row).isEmpty());
            EXPECT_GT(At(sheet, 'D', row).toInt(), 0);
            ++row;
            ++item;
        }
    }
    EXPECT_EQ(At(sheet, 'A', row), QStringLiteral("Controller"));
    ++row;
    // Numbering starts again at 1 for the controllers and then runs on through all three lists,
    // which must appear in the sheet in this order.
    int selected = 0;
    for (const auto* list :
         {&controllers.m_ControllerAr, &controllers.m_CentrAr, &controllers.m_NetWorkAr})
        for (const CControlStyle& controller : *list)
            if (controller.m_bSelect && controller.m_nNum > 0) {
                ++selected;
                EXPECT_EQ(At(sheet, 'A', row), QString::number(selected));
                EXPECT_EQ(At(sheet, 'C', row), controller.m_szModel);
                EXPECT_EQ(At(sheet, 'D', row), QString::number(controller.m_nNum));
                EXPECT_TRUE(At(sheet, 'B', row).isEmpty());
                ++row;
            }
    ASSERT_GT(selected, 0);
    EXPECT_TRUE(At(sheet, 'A', row).isEmpty()); // the empty row
    EXPECT_EQ(At(sheet, 'A', row + 1), QStringLiteral("Total Amount"));
    // Here row is the empty row, so row - 1 is the last controller's line. One range covers all
    // the systems; the rows of their names lie inside it and do no harm, as SUM passes over texts
    // and empty cells.
    EXPECT_EQ(At(sheet, 'H', row + 1), QStringLiteral("=SUM(H4:H%1)").arg(row - 1));
    EXPECT_GT(expectedTotal, 0);
}

TEST_F(SampleQuotation, PricesOnlyWhenLoadedAndPrinted)
{
    // Of the four pairs of flags only print 1 with loaded 1 shows prices. The table keeps its
    // records all the time, so it must be the flags that hold the prices back. Row 4 is the first
    // line of the first system.
    for (int print : {0, 1})
        for (int loaded : {0, 1}) {
            project.m_bPrintPrice = print;
            project.m_PriceTable.m_bLoaded = loaded;
            const SheetModel sheet = CPrintExcel::BuildQuotation(project, controllers);
            EXPECT_EQ(At(sheet, 'F', 4).isEmpty(), !(print && loaded)) << print << loaded;
            EXPECT_EQ(At(sheet, 'G', 4).isEmpty(), !(print && loaded)) << print << loaded;
        }
}

TEST_F(SampleQuotation, InFeetThePipeSizeIsBritishWhileTheLengthStaysInMetres)
{
    // Built before the unit source is changed, since the units are those in force when the sheet
    // is built.
    const SheetModel metric = CPrintExcel::BuildQuotation(project, controllers);
    SetUnitChoiceSource([] { return UnitChoice{1, 0}; });
    const SheetModel feet = CPrintExcel::BuildQuotation(project, controllers);
    int pipes = 0, british = 0;
    for (const auto& [where, cell] : metric.cells()) {
        // Cells are keyed by row and then column, counted from 1, so column 2 is B, where the
        // description stands. Both sheets have the same lines in the same rows, which lets one row
        // number serve for both.
        const auto [row, column] = where;
        if (column != 2 || cell.text != QStringLiteral("Pipe"))
            continue;
        ++pipes;
        EXPECT_EQ(At(feet, 'C', row), ToBritishText(At(metric, 'C', row)));
        if (At(feet, 'C', row).contains('/')) {
            ++british;
            // "3/8" stays a text: a spreadsheet must not read it as a date.
            EXPECT_EQ(feet.kind(3, row), SheetModel::CellKind::Text);
        }
        EXPECT_EQ(At(feet, 'D', row), At(metric, 'D', row));
        EXPECT_EQ(At(feet, 'E', row), QStringLiteral("m"));
    }
    // The source would outlast this test and put later ones in feet. The checks above are all
    // EXPECTs, which do not leave the test when they fail, so this line is still reached.
    SetUnitChoiceSource(nullptr);
    EXPECT_GT(pipes, 0);
    EXPECT_GT(british, 0) << "some sizes have a British pair";
}

namespace {

QStringList ResultFiles(const TempProgramFolder& folder)
{
    // Hidden files are listed too, so a leftover with a leading dot would be noticed. Where the
    // result folder is missing, or a plain file has its name, the list is empty.
    return QDir(folder.file(QStringLiteral("result"))).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST_F(SampleQuotation, EachExportIsANewFileBelowResultOpenedWithTheDesktop)
{
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Quotation.xlsx")));
    const QString first = CPrintExcel::ExportQuotation(project, controllers);
    const QString second = CPrintExcel::ExportQuotation(project, controllers);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    // The desktop is given the path as ShownPath makes it, not the one ExportQuotation returns, so
    // each path is converted before it is compared.
    EXPECT_EQ(user.opened, (QStringList{ShownPath(first), ShownPath(second)}));
    EXPECT_EQ(user.messageTexts(), WrittenNotices({first, second}));
    EXPECT_EQ(ResultFiles(folder).size(), 2);
    for (const QString& path : {first, second}) {
        EXPECT_EQ(QFileInfo(ShownPath(path)).dir().dirName(), QStringLiteral("result"));
        EXPECT_TRUE(path.endsWith(QLatin1String(".xlsx")));
    }

    // Without a program for it, the user learns so, and where the file is.
    user.messages.clear();
    // The recorder now answers that the file could not be opened. The export must still return the
    // path, and tell everything in one message, not a notice of writing followed by a failure.
    user.openResult = false;
    const QString third = CPrintExcel::ExportQuotation(project, controllers);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].text.contains(QDir::toNativeSeparators(ShownPath(third))));
}

namespace {

// The value of a cell ("F4") of a written quotation's sheet.
QString WrittenCell(const QString& path, const char* cell)
{
    OfficePackage package;
    QString error;
    if (!package.load(path, &error))
        return error;
    pugi::xml_document sheet;
    const QByteArray xml = package.part(QStringLiteral("xl/worksheets/sheet1.xml"));
    if (!sheet.load_buffer(xml.constData(), size_t(xml.size())))
        return QStringLiteral("no sheet");
    // Compared by local name, the cell is found whatever namespace prefix its element carries.
    const pugi::xpath_node found =
        sheet.select_node((std::string("//*[local-name()='c'][@r='") + cell + "']").c_str());
    // A missing cell, or one without a value, gives an empty text. For a shared text the value
    // would be its index in the workbook's text table, so this suits cells that hold numbers, such
    // as the price in F4.
    return QString::fromUtf8(found.node().child_value("v"));
}

} // namespace

// Prices the price editor saved between two quotations of one run: the second quotation is
// written with them, not with the prices of the first.
TEST_F(SampleQuotation, EachQuotationReadsThePricesAsTheyAreOnDisk)
{
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Quotation.xlsx")));
    const QString first = CPrintExcel::ExportQuotation(project, controllers);
    const double before = WrittenCell(first, "F4").toDouble();
    ASSERT_GT(before, 0) << WrittenCell(first, "F4").toStdString();
    {
        // The connection lives only in this block, so it is gone before the second export reads
        // the price list.
        CAdoConnection ledgra;
        ASSERT_EQ(ledgra.AdoConnect(DatabaseConnectionText(QStringLiteral("Price.mdb"))), 1);
        // This changes every price that is not negative, 0 included: 100 becomes 201 and 0 becomes
        // 1. A quotation made with the earlier prices can therefore not match.
        ASSERT_EQ(ledgra.Execute(QStringLiteral("UPDATE \"price\" SET \"UnitPrice\" = "
                                                "\"UnitPrice\" * 2 + 1")),
                  1)
            << ledgra.GetLastError().toStdString();
    }
    const QString second = CPrintExcel::ExportQuotation(project, controllers);
    EXPECT_EQ(WrittenCell(second, "F4").toDouble(), before * 2 + 1);
    EXPECT_EQ(user.messageTexts(), WrittenNotices({first, second}));
}

TEST_F(SampleQuotation, AMissingDamagedOrUnwritableQuotationIsToldOnceAndWritesNothing)
{
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        const char* message; // the start of the one message
    } cases[] = {
        {"no template", [] {}, "No Find Quotation.xls"},
        {"damaged template",
         [&] {
             QFile file(folder.file(QStringLiteral("Quotation.xlsx")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // Starts with the signature of a zip entry, as a real workbook does, but nothing
             // valid follows it.
             file.write("PK\x03\x04 cut short");
         },
         "The template "},
        {"result is no folder",
         [&] {
             // The template must be whole in this case, so that the saving is what fails and not
             // the reading.
             ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Quotation.xlsx")));
             QDir(folder.file(QStringLiteral("result"))).removeRecursively();
             // With a plain file at its name, the result folder cannot be made.
             QFile file(folder.file(QStringLiteral("result")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         "File save failed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(folder.file(QStringLiteral("Quotation.xlsx")));
        // What is at this name may be a file or a folder, and each of the two calls removes only
        // its own kind. Every case thus starts without template and results, and prepares just
        // what it needs.
        QFile::remove(folder.file(QStringLiteral("result")));
        QDir(folder.file(QStringLiteral("result"))).removeRecursively();
        c.prepare();
        user.messages.clear();
        EXPECT_TRUE(CPrintExcel::ExportQuotation(project, controllers).isEmpty());
        ASSERT_EQ(user.messages.size(), 1) << user.messageTexts().join('\n').toStdString();
        EXPECT_TRUE(user.messages[0].text.startsWith(QLatin1String(c.message)))
            << user.messages[0].text.toStdString();
        EXPECT_TRUE(ResultFiles(folder).isEmpty());
        EXPECT_TRUE(user.opened.isEmpty());
    }
}

// A price list held by the price editor past the wait, damaged, missing or without its table
// gives no quotation, also after an earlier one read it: only the message, which names the file
// and the ways on. Without prices asked for, the price list is not read, and the quotation is
// written.
TEST_F(SampleQuotation, APriceListThatCannotBeReadWritesNoQuotation)
{
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Quotation.xlsx")));
    // Declared outside the loop because the cases refer to it: a program that holds the price list
    // has to stay alive after spoil() returns, through both exports of its turn.
    std::optional<LockingProgram> ledgra;
    for (const UnreadableDatabase& c : UnreadablePriceLists(ledgra)) {
        SCOPED_TRACE(c.name);
        // The turn before spoiled the price list, so a good copy is put back first. The export
        // that follows has to succeed, so that prices remembered from it would show up in the
        // refused one.
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Price.mdb")));
        project.m_bPrintPrice = 1;
        const QString earlier = CPrintExcel::ExportQuotation(project, controllers);
        ASSERT_FALSE(earlier.isEmpty());
        user.messages.clear();
        user.opened.clear();
        c.spoil();
        EXPECT_EQ(CPrintExcel::ExportQuotation(project, controllers), QString());
        EXPECT_EQ(user.messageTexts(), QStringList{c.message});
        EXPECT_TRUE(user.opened.isEmpty());
        // Only the earlier quotation is there: the refused one left no file, not even a hidden
        // one.
        EXPECT_EQ(ResultFiles(folder), QStringList{QFileInfo(earlier).fileName()});

        user.messages.clear();
        // The price list is still spoiled here; only the wish for prices is withdrawn, so a
        // successful export shows that the list was not needed.
        project.m_bPrintPrice = 0;
        const QString unpriced = CPrintExcel::ExportQuotation(project, controllers);
        ASSERT_FALSE(unpriced.isEmpty());
        EXPECT_EQ(user.messageTexts(), WrittenNotices({unpriced}));
        EXPECT_EQ(WrittenCell(unpriced, "F4"), QString());
        // Ends the program holding the price list, where this case had one, before the next turn
        // replaces the file; on an empty optional it does nothing.
        ledgra.reset();
        // The next turn expects to find its own earlier quotation alone.
        QDir(folder.file(QStringLiteral("result"))).removeRecursively();
    }
}

// A quotation that did not fit on the disk is told as not saved, never announced or opened.
TEST_F(SampleQuotation, OnAFullDiskTheQuotationIsToldUnsavedAndNotOpened)
{
    ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Quotation.xlsx")));
    // The window's results folder, taken by the calculation, removed and made again on a full
    // disk: the window takes it anew.
    ASSERT_TRUE(QDir(folder.file(QStringLiteral("result"))).removeRecursively());
    SmallDisk disk(folder.file(QStringLiteral("result")));
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    // Filled only now that the disk is in place, so that the export fails for want of space and
    // not for want of a folder.
    ASSERT_TRUE(disk.fill());
    EXPECT_EQ(CPrintExcel::ExportQuotation(project, controllers), QString());
    ASSERT_EQ(user.messages.size(), 1) << user.messageTexts().join('\n').toStdString();
    const QString& text = user.messages[0].text;
    EXPECT_TRUE(text.startsWith("File save failed\n" + QDir::toNativeSeparators(disk.path())))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(".xlsx"))) << text.toStdString();
    EXPECT_TRUE(user.opened.isEmpty());
    // The file that fills the disk is all that remains, so no part of the quotation is left
    // behind.
    EXPECT_EQ(ResultFiles(folder), QStringList{".filler"});
}

// The language's own template is taken only when the language is offered and the file exists;
// otherwise the plain name is used. Chinese has both and gets Quotation_Chinese.xlsx. English has
// no file of its own here, and Latin has a file but is not offered, so both get Quotation.xlsx.
TEST_F(SampleQuotation, TheTemplateOfAnOfferedLanguageOnly)
{
    for (const char* name : {"Quotation.xlsx", "Quotation_Chinese.xlsx"})
        ASSERT_TRUE(folder.copyFromBuild(QLatin1String(name)));
    // A language the database does not offer never names a file, even where one exists.
    QFile::copy(folder.file(QStringLiteral("Quotation_Chinese.xlsx")),
                folder.file(QStringLiteral("Quotation_Latin.xlsx")));
    QDir(folder.path()).mkpath(QStringLiteral("x"));
    QFile::copy(folder.file(QStringLiteral("Quotation_Chinese.xlsx")),
                folder.file(QStringLiteral("x/Quotation_.xlsx")));
    struct Case
    {
        const char* language;
        const char* found;
    } cases[] = {{"Chinese", "Quotation_Chinese.xlsx"},
                 {"English", "Quotation.xlsx"}, // none of its own here
                 {"Latin", "Quotation.xlsx"},
                 {"/../x/Quotation", "Quotation.xlsx"}};
    const QString kept = g_pLanguage->m_szLanguage;
    for (const Case& c : cases) {
        // Only the name of the current language is changed, with no translations loaded: the
        // search reads the name afresh at each call.
        g_pLanguage->m_szLanguage = QLatin1String(c.language);
        EXPECT_EQ(FindOfficeTemplate(QStringLiteral("Quotation"), QStringLiteral(".xlsx")),
                  folder.file(QLatin1String(c.found)))
            << c.language;
    }
    // The language object is shared by the whole program, so later tests would otherwise look for
    // templates under the last name tried.
    g_pLanguage->m_szLanguage = kept;
}
