#include "platform/office/XlsxTemplate.h"

#include "OfficeTestFiles.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kQuotation = QStringLiteral("Quotation_English.xlsx");

pugi::xml_node Cell(const pugi::xml_document& sheet, const char* name)
{
    return sheet.document_element()
        .child("sheetData")
        .find_child(
            [&](pugi::xml_node row) { return bool(row.find_child_by_attribute("c", "r", name)); })
        .find_child_by_attribute("c", "r", name);
}

} // namespace

TEST(SheetModel, NumbersAreTypedAsAnOfficeUserTypesThemButDatesAreNeverMade)
{
    using K = SheetModel::CellKind;
    struct Case
    {
        const char* text;
        K kind;
    } cases[] = {
        {"12", K::Number},   {"-3.5", K::Number},
        {"0.25", K::Number}, {"12.", K::Number},
        {".5", K::Number},   {"1234567.89", K::Number},
        {"1/4", K::Text},    {"3/8", K::Text},
        {"1-1/8", K::Text},  {"3E5", K::Text},
        {"1,5", K::Text},    {"12 m", K::Text},
        {"", K::Text},       {"=", K::Text},
        {"-", K::Text},      {"= D4 * F4 * G4", K::Text},
        {"=H4+H5", K::Text}, {"Φ9.52", K::Text},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetModel::KindOf(QString::fromUtf8(c.text)), c.kind) << c.text;
}

TEST(SheetModel, SetCellMergesCentresAndSelectsTheLastRange)
{
    using K = SheetModel::CellKind;
    SheetModel sheet;
    sheet.SetCell(1, 7, 3, QStringLiteral("System 1"));
    sheet.SetCell(8, 8, 4, QStringLiteral("= D4 * F4 * G4"), K::Formula);
    EXPECT_EQ(sheet.text(1, 3), QStringLiteral("System 1"));
    // A text stays a text whatever it starts with; a number asked for must be one.
    sheet.SetCell(2, 2, 4, QStringLiteral("=SUM(A1)"));
    sheet.SetCell(3, 3, 4, QStringLiteral("12"));
    sheet.SetCell(4, 4, 4, QStringLiteral("12"), K::Number);
    sheet.SetCell(5, 5, 4, QStringLiteral("3/8"), K::Number);
    EXPECT_EQ((std::vector{sheet.kind(2, 4), sheet.kind(3, 4), sheet.kind(4, 4), sheet.kind(5, 4),
                           sheet.kind(8, 4), sheet.kind(9, 4)}),
              (std::vector{K::Text, K::Text, K::Number, K::Text, K::Formula, K::Text}));
    sheet.SetCell(8, 8, 4, QStringLiteral("= D4 * F4 * G4"), K::Formula);
    EXPECT_TRUE(sheet.cells().at({3, 1}).centred);
    ASSERT_EQ(sheet.merges().size(), 1u); // a one-cell range is no merge
    EXPECT_EQ(sheet.merges()[0].lastColumn, 7);
    EXPECT_EQ(sheet.selection().row, 4);
    EXPECT_EQ(sheet.selection().firstColumn, 8);
    struct Name
    {
        int column;
        const char* name;
    } names[] = {{1, "A"}, {8, "H"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}};
    for (const Name& n : names)
        EXPECT_EQ(SheetModel::ColumnName(n.column), QLatin1String(n.name)) << n.column;
}

TEST(XlsxTemplate, CellsAreWrittenTypedMergedCentredAndTheTotalSelected)
{
    QTemporaryDir dir;
    QString error;
    const auto tmpl = XlsxTemplate::load(BuiltTemplate(kQuotation), &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    using K = SheetModel::CellKind;
    SheetModel model;
    model.SetCell(1, 7, 3, QStringLiteral("System <1> & co"));
    model.SetCell(3, 3, 4, QStringLiteral("1/4"));
    model.SetCell(4, 4, 4, QStringLiteral("12"), K::Number);
    model.SetCell(6, 6, 4, QStringLiteral("1234567.5"), K::Number);
    model.SetCell(8, 8, 4, QStringLiteral("= D4 * F4 * G4"), K::Formula);
    model.SetCell(1, 7, 5, QStringLiteral("=SUM(A1) <sys> & \"1\""));
    model.SetCell(2, 2, 5, QStringLiteral("007"));
    model.SetCell(1, 5, 6, QStringLiteral("Total Amount"));
    model.SetCell(8, 8, 6, QStringLiteral("=H4+H5"), K::Formula);
    const QString out = dir.filePath("quotation.xlsx");
    ASSERT_TRUE(tmpl->write(model, out, &error)) << error.toStdString();

    pugi::xml_document sheet, workbook, styles;
    ReadPart(out, QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    ReadPart(out, QStringLiteral("xl/workbook.xml"), workbook);
    ReadPart(out, QStringLiteral("xl/styles.xml"), styles);

    struct Expect
    {
        const char* cell;
        const char* type;    // the t attribute, "" none (a number or a formula)
        const char* formula; // "" none
        const char* value;   // <v> or the inline text
    } expected[] = {
        {"A3", "inlineStr", "", "System <1> & co"},
        {"C4", "inlineStr", "", "1/4"},
        {"D4", "", "", "12"},
        {"F4", "", "", "1234567.5"},
        {"H4", "", "D4 * F4 * G4", ""},
        {"A5", "inlineStr", "", "=SUM(A1) <sys> & \"1\""},
        {"B5", "inlineStr", "", "007"},
        {"A6", "inlineStr", "", "Total Amount"},
        {"H6", "", "H4+H5", ""},
    };
    const pugi::xml_node centredXf = styles.document_element().child("cellXfs").last_child();
    EXPECT_STREQ(centredXf.child("alignment").attribute("horizontal").value(), "center");
    EXPECT_STREQ(centredXf.child("alignment").attribute("vertical").value(), "center");
    int xfCount = 0;
    for ([[maybe_unused]] auto xf : styles.document_element().child("cellXfs").children("xf"))
        ++xfCount;
    EXPECT_EQ(styles.document_element().child("cellXfs").attribute("count").as_int(), xfCount);
    for (const Expect& e : expected) {
        const pugi::xml_node cell = Cell(sheet, e.cell);
        ASSERT_TRUE(cell) << e.cell;
        EXPECT_STREQ(cell.attribute("t").value(), e.type) << e.cell;
        EXPECT_STREQ(cell.child("f").text().get(), e.formula) << e.cell;
        const char* value =
            *e.type ? cell.child("is").child("t").text().get() : cell.child("v").text().get();
        EXPECT_STREQ(value, e.value) << e.cell;
        EXPECT_EQ(cell.attribute("s").as_int(), xfCount - 1) << e.cell;
    }
    // The template's rows stay; rows and cells are in order.
    EXPECT_STREQ(Cell(sheet, "A2").child("is").child("t").text().get(), "Item");
    int previous = 0;
    for (auto row : sheet.document_element().child("sheetData").children("row")) {
        EXPECT_GT(row.attribute("r").as_int(), previous);
        previous = row.attribute("r").as_int();
    }
    EXPECT_STREQ(Cell(sheet, "C4").next_sibling("c").attribute("r").value(), "D4");
    // Merges added to the template's title merge.
    const pugi::xml_node merges = sheet.document_element().child("mergeCells");
    EXPECT_EQ(merges.attribute("count").as_int(), 4);
    EXPECT_TRUE(merges.find_child_by_attribute("mergeCell", "ref", "A1:H1"));
    EXPECT_TRUE(merges.find_child_by_attribute("mergeCell", "ref", "A3:G3"));
    EXPECT_TRUE(merges.find_child_by_attribute("mergeCell", "ref", "A6:E6"));
    // mergeCells follows sheetData, as the schema orders them.
    EXPECT_STREQ(merges.previous_sibling().name(), "sheetData");
    const pugi::xml_node selection =
        sheet.document_element().child("sheetViews").child("sheetView").child("selection");
    EXPECT_STREQ(selection.attribute("activeCell").value(), "H6");
    EXPECT_STREQ(selection.attribute("sqref").value(), "H6");
    EXPECT_STREQ(sheet.document_element().child("dimension").attribute("ref").value(), "A1:H6");
    EXPECT_EQ(workbook.document_element().child("calcPr").attribute("fullCalcOnLoad").as_int(), 1);
    EXPECT_STREQ(workbook.document_element().child("calcPr").previous_sibling().name(), "sheets");
}

TEST(XlsxTemplate, DamagedOrIncompleteWorkbooksAreRefused)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QString part;
        std::function<QString(const QString&)> edit;
    } cases[] = {
        {"no worksheet", QStringLiteral("xl/worksheets/sheet1.xml"),
         [](const QString&) {
             return QString();
         }},
        {"worksheet cut short", QStringLiteral("xl/worksheets/sheet1.xml"),
         [](const QString& xml) {
             return xml.left(xml.size() / 2);
         }},
        {"no styles", QStringLiteral("xl/styles.xml"),
         [](const QString&) {
             return QString();
         }},
        {"no workbook", QStringLiteral("xl/workbook.xml"),
         [](const QString&) {
             return QString();
         }},
        {"no content types", QStringLiteral("[Content_Types].xml"),
         [](const QString&) {
             return QString();
         }},
    };
    for (const Case& c : cases) {
        QString error;
        const QString spoilt = SpoiltCopy(BuiltTemplate(kQuotation), c.part, c.edit, dir.path());
        EXPECT_FALSE(XlsxTemplate::load(spoilt, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    QString error;
    const auto tmpl = XlsxTemplate::load(BuiltTemplate(kQuotation), &error);
    ASSERT_TRUE(tmpl);
    const QString noFolder = dir.filePath("absent/q.xlsx");
    EXPECT_FALSE(tmpl->write(SheetModel(), noFolder, &error));
    EXPECT_FALSE(QFileInfo::exists(noFolder));
}

// A long quotation prints the template's heading rows on every page: the workbook's print
// titles of the first sheet.
TEST(XlsxTemplate, TheHeadingRowsArePrintedOnEveryPage)
{
    QTemporaryDir dir;
    QString error;
    const auto tmpl = XlsxTemplate::load(BuiltTemplate(kQuotation), &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    SheetModel model;
    model.SetCell(1, 7, 3, QStringLiteral("System 1"));
    model.repeatedRows = 2;
    const QString out = dir.filePath("quotation.xlsx");
    ASSERT_TRUE(tmpl->write(model, out, &error)) << error.toStdString();
    pugi::xml_document workbook;
    ReadPart(out, QStringLiteral("xl/workbook.xml"), workbook);
    const pugi::xml_node root = workbook.document_element();
    const QString sheet =
        QString::fromUtf8(root.child("sheets").child("sheet").attribute("name").value());
    ASSERT_FALSE(sheet.isEmpty());
    const auto titles = root.select_nodes("definedNames/definedName[@name='_xlnm.Print_Titles']");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].node().attribute("localSheetId").as_int(-1), 0);
    EXPECT_EQ(QString::fromUtf8(titles[0].node().text().get()),
              QStringLiteral("'%1'!$1:$2").arg(sheet));
    // In the schema's order: behind the sheets, before the calculation properties.
    EXPECT_STREQ(root.child("definedNames").previous_sibling().name(), "sheets");
    EXPECT_STREQ(root.child("definedNames").next_sibling().name(), "calcPr");

    // Written again from the written file as a template: still one.
    const auto again = XlsxTemplate::load(out, &error);
    ASSERT_TRUE(again) << error.toStdString();
    const QString second = dir.filePath("again.xlsx");
    ASSERT_TRUE(again->write(model, second, &error)) << error.toStdString();
    ReadPart(second, QStringLiteral("xl/workbook.xml"), workbook);
    EXPECT_EQ(workbook.select_nodes("//definedName[@name='_xlnm.Print_Titles']").size(), 1u);
}

// A template whose sheet the user renamed: the print titles name it as typed, quoted, a quote
// inside doubled; a "%1" in it is no placeholder.
TEST(XlsxTemplate, PrintTitlesNameTheSheetAsTyped)
{
    QTemporaryDir dir;
    const struct
    {
        const char* xmlName; // as workbook.xml holds it
        const char* titles;  // the defined name's text
    } cases[] = {
        {"Angebot %1 d'Été", "'Angebot %1 d''Été'!$1:$2"},
        {"%2%1", "'%2%1'!$1:$2"},
        {"R&amp;D 'Q'", "'R&D ''Q'''!$1:$2"},
        {"Offer", "'Offer'!$1:$2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xmlName);
        const QString sheet = QStringLiteral("<sheet name=\"") + QString::fromUtf8(c.xmlName) + '"';
        const QString renamed = SpoiltCopy(
            BuiltTemplate(kQuotation), QStringLiteral("xl/workbook.xml"),
            [&](QString xml) {
                return xml.replace(QRegularExpression(QStringLiteral("<sheet name=\"[^\"]*\"")),
                                   sheet);
            },
            dir.path());
        QString error;
        const auto tmpl = XlsxTemplate::load(renamed, &error);
        ASSERT_TRUE(tmpl) << error.toStdString();
        SheetModel model;
        model.repeatedRows = 2;
        const QString out = dir.filePath("quotation.xlsx");
        ASSERT_TRUE(tmpl->write(model, out, &error)) << error.toStdString();
        pugi::xml_document workbook;
        ReadPart(out, QStringLiteral("xl/workbook.xml"), workbook);
        const auto titles =
            workbook.select_nodes("//definedName[@name='_xlnm.Print_Titles'][@localSheetId='0']");
        ASSERT_EQ(titles.size(), 1u);
        EXPECT_STREQ(titles[0].node().text().get(), c.titles);
    }
}

// A name pasted with characters XML cannot hold: the sheet stays well-formed and the name
// shows without them.
TEST(XlsxTemplate, CharactersXmlCannotHoldAreDroppedFromEveryText)
{
    QTemporaryDir dir;
    QString error;
    const auto tmpl = XlsxTemplate::load(BuiltTemplate(kQuotation), &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    SheetModel model;
    model.SetCell(1, 7, 3,
                  QStringLiteral("Quay") + QChar(0x01) + QStringLiteral(" HP") + QChar(0xFFFE) +
                      QChar(0xFFFF) + QChar(0xDC00) + u'1' + QChar(0xD800));
    const QString out = dir.filePath("quotation.xlsx");
    ASSERT_TRUE(tmpl->write(model, out, &error)) << error.toStdString();
    EXPECT_EQ(ForbiddenXmlCharacters(out, QStringLiteral("xl/worksheets/sheet1.xml")),
              QStringList());
    pugi::xml_document sheet;
    ReadPart(out, QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    EXPECT_STREQ(Cell(sheet, "A3").child("is").child("t").text().get(), "Quay HP1");
}
