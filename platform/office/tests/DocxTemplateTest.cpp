#include "platform/office/DocxTemplate.h"

#include "OfficeTestFiles.h"
#include "platform/office/PrintedWidth.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace {

const QString kReport = QStringLiteral("result/Calculate And Selection Result_English.dotx");
const QString kCapacity = QStringLiteral("result/Capacity Table_English.dotx");
const QStringList kReportStyles = {QStringLiteral("TITLE 2"), QStringLiteral("TEXT")};

std::string Xml(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// Writes a document on the report template; the main part's XML.
void WriteAndRead(const WordDocument& doc, const QString& templateName, const QString& out,
                  pugi::xml_document& xml)
{
    QString error;
    const auto tmpl =
        DocxTemplate::load(BuiltTemplate(templateName), kReportStyles.mid(0, 1), &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    ASSERT_TRUE(tmpl->write(doc, out, &error)) << error.toStdString();
    ReadPart(out, QStringLiteral("word/document.xml"), xml);
}

WordTable* AutoFitTable(WordTable* table)
{
    table->autoFit = true;
    return table;
}

// The widths of a table's grid columns, in twips.
std::vector<int> GridWidths(pugi::xml_node table)
{
    std::vector<int> widths;
    for (auto column : table.select_nodes("w:tblGrid/w:gridCol"))
        widths.push_back(column.node().attribute("w:w").as_int());
    return widths;
}

} // namespace

TEST(DocxTemplate, DeliveredTemplatesHoldTheStylesAndTheTwelveRowProjectTable)
{
    for (const char* language : {"English", "Chinese"}) {
        QString error;
        const auto tmpl = DocxTemplate::load(
            BuiltTemplate(QStringLiteral("result/Calculate And Selection Result_%1.dotx")
                              .arg(QLatin1String(language))),
            kReportStyles, &error);
        ASSERT_TRUE(tmpl) << language << error.toStdString();
        EXPECT_EQ(tmpl->lastTable().rows(), 12) << language;
        EXPECT_EQ(tmpl->lastTable().columns(), 2) << language;
        EXPECT_FALSE(tmpl->styleId(QStringLiteral("TITLE 2")).isEmpty());
        EXPECT_TRUE(DocxTemplate::load(
            BuiltTemplate(
                QStringLiteral("result/Capacity Table_%1.dotx").arg(QLatin1String(language))),
            {QStringLiteral("TITLE 2")}, &error))
            << language << error.toStdString();
    }
}

// Tables are measured in the fonts the template names for its text: Arial (Liberation Sans
// here) in the delivered ones, a monospaced font where one is named, and Times New Roman
// (Liberation Serif) where none is, as Word prints then. Widths in the fonts' units, 2048 an
// em: "Dim" is 1479 + 455 + 1706 in Arial, 3 × 1229 in Liberation Mono, 1479 + 569 + 1593 in
// Times New Roman.
TEST(DocxTemplate, TablesAreMeasuredInTheFontsTheTemplateNames)
{
    const struct
    {
        const char* fonts;
        QString from, to;
        double units;
    } cases[] = {
        {"the delivered template's", {}, {}, 1479 + 455 + 1706},
        {"a monospaced font", QStringLiteral("w:ascii=\"Arial\""),
         QStringLiteral("w:ascii=\"Liberation Mono\""), 3 * 1229},
        {"none", QStringLiteral("<w:rFonts "), QStringLiteral("<w:noFonts "), 1479 + 569 + 1593},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fonts);
        QTemporaryDir dir;
        const QString path = SpoiltCopy(
            BuiltTemplate(kReport), QStringLiteral("word/styles.xml"),
            [&](const QString& xml) { return QString(xml).replace(c.from, c.to); }, dir.path());
        QString error;
        const auto tmpl = DocxTemplate::load(path, {}, &error);
        ASSERT_TRUE(tmpl) << error.toStdString();
        EXPECT_NEAR(tmpl->printedFonts().width(QStringLiteral("Dim"), 20), c.units / 2048 * 200,
                    1e-2);
    }
}

TEST(DocxTemplate, DamagedOrIncompleteTemplatesAreRefusedWithAReason)
{
    QTemporaryDir dir;
    const QString styles = QStringLiteral("word/styles.xml");
    const QString document = QStringLiteral("word/document.xml");
    struct Case
    {
        const char* name;
        QString part;
        std::function<QString(const QString&)> edit;
        const char* reason;
    } cases[] = {
        {"no style TEXT", styles,
         [](const QString& xml) {
             return QString(xml).replace("w:val=\"TEXT\"", "w:val=\"BODY\"");
         },
         "TEXT"},
        {"no style TITLE 2", styles,
         [](const QString& xml) {
             return QString(xml).replace("w:val=\"TITLE 2\"", "w:val=\"TITLE2\"");
         },
         "TITLE 2"},
        {"TEXT only as a character style", styles,
         [](const QString& xml) {
             return QString(xml).replace("w:type=\"paragraph\" w:styleId=\"Text\"",
                                         "w:type=\"character\" w:styleId=\"Text\"");
         },
         "TEXT"},
        {"no styles part", styles, [](const QString&) { return QString(); }, "TITLE 2"},
        {"no table", document,
         [](const QString& xml) {
             return QString(xml).remove(QRegularExpression(
                 "<w:tbl>.*</w:tbl>", QRegularExpression::DotMatchesEverythingOption));
         },
         "table"},
        {"document cut short", document,
         [](const QString& xml) { return xml.left(xml.size() / 2); }, "document"},
        {"no document part", document, [](const QString&) { return QString(); }, "document"},
    };
    for (const Case& c : cases) {
        const QString spoilt = SpoiltCopy(BuiltTemplate(kReport), c.part, c.edit, dir.path());
        QString error;
        EXPECT_FALSE(DocxTemplate::load(spoilt, kReportStyles, &error)) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason)))
            << c.name << ": " << error.toStdString();
    }
    QFile garbage(dir.filePath("garbage.dotx"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("PK\x03\x04 not really a zip");
    garbage.close();
    QString error;
    EXPECT_FALSE(DocxTemplate::load(garbage.fileName(), kReportStyles, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(DocxTemplate::load(dir.filePath("absent.dotx"), kReportStyles, &error));
}

TEST(DocxTemplate, WrittenDocumentIsADocumentWithStylesByIdAndTheProjectTableFilled)
{
    QTemporaryDir dir;
    QString error;
    const auto tmpl = DocxTemplate::load(BuiltTemplate(kReport), kReportStyles, &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    WordDocument doc(tmpl->lastTable());
    doc.TemplateLastTable()->SetCell(1, 1, QStringLiteral("Project Name:"));
    doc.TemplateLastTable()->SetCell(1, 1, QStringLiteral("Sample Office")); // right of the label
    doc.WriteText(QStringLiteral("2.Material List\n"), QStringLiteral("TITLE 2"));
    doc.WriteText(QStringLiteral("legend & <notes>\n"), QStringLiteral("TEXT"));
    const QString out = dir.filePath("report.docx");
    ASSERT_TRUE(tmpl->write(doc, out, &error)) << error.toStdString();

    pugi::xml_document types, xml;
    ReadPart(out, QStringLiteral("[Content_Types].xml"), types);
    EXPECT_STREQ(
        types.document_element()
            .find_child_by_attribute("Override", "PartName", "/word/document.xml")
            .attribute("ContentType")
            .value(),
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    ReadPart(out, QStringLiteral("word/document.xml"), xml);
    pugi::xml_node body = xml.document_element().child("w:body");
    // Paragraphs name styles by id; the ids differ from the names in our templates.
    const auto heading = body.select_node("w:p[w:r/w:t='2.Material List']").node();
    EXPECT_STREQ(heading.child("w:pPr").child("w:pStyle").attribute("w:val").value(),
                 tmpl->styleId(QStringLiteral("TITLE 2")).toUtf8().constData());
    EXPECT_STRNE(tmpl->styleId(QStringLiteral("TITLE 2")).toUtf8().constData(), "TITLE 2");
    EXPECT_TRUE(body.select_node("w:p[w:r/w:t='legend & <notes>']"));
    const auto firstRow = body.child("w:tbl").child("w:tr");
    auto cell = firstRow.child("w:tc");
    EXPECT_STREQ(cell.select_node(".//w:t").node().text().get(), "Project Name:");
    EXPECT_STREQ(cell.next_sibling("w:tc").select_node(".//w:t").node().text().get(),
                 "Sample Office");
    // The body ends with its section properties.
    EXPECT_STREQ(body.last_child().name(), "w:sectPr");
}

TEST(DocxTemplate, AddedTablesCopyTheModelTablesBordersAndRepeatedHeader)
{
    QTemporaryDir dir;
    WordDocument doc;
    WordTable* table = doc.AddTable(3, 4);
    table->setText(1, 1, QStringLiteral("Model"));
    table->setText(2, 1, QStringLiteral("two\nlines"));
    table->merge(2, 2, 3, 2); // a vertical run
    table->merge(3, 3, 3, 4); // a horizontal run
    pugi::xml_document xml;
    WriteAndRead(doc, kReport, dir.filePath("tables.docx"), xml);
    const auto tables = xml.select_nodes("//w:body/w:tbl");
    ASSERT_EQ(tables.size(), 2u);
    const pugi::xml_node model = tables[0].node(), added = tables[1].node();
    EXPECT_EQ(Xml(added.child("w:tblPr").child("w:tblBorders")),
              Xml(model.child("w:tblPr").child("w:tblBorders")));
    EXPECT_TRUE(added.child("w:tblPr").child("w:tblBorders").child("w:insideH"));
    const auto rows = added.select_nodes("w:tr");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].node().child("w:trPr").child("w:tblHeader"));
    EXPECT_FALSE(rows[1].node().child("w:trPr").child("w:tblHeader"));
    // Four equal columns over the portrait text width: A4 less two 1-inch margins, in twips.
    int sum = 0;
    for (auto col : added.select_nodes("w:tblGrid/w:gridCol"))
        sum += col.node().attribute("w:w").as_int();
    EXPECT_NEAR(sum, 11906 - 2 * 1440, 4);
    EXPECT_EQ(added.select_nodes("w:tblGrid/w:gridCol").size(), 4u);
    // Two paragraphs for a line feed in a cell.
    EXPECT_EQ(rows[1].node().child("w:tc").select_nodes("w:p").size(), 2u);
    // Merges: vMerge restart then continue in column 2; gridSpan 2 in row 3.
    const auto row2 = rows[1].node().select_nodes("w:tc");
    const auto row3 = rows[2].node().select_nodes("w:tc");
    EXPECT_STREQ(row2[1].node().child("w:tcPr").child("w:vMerge").attribute("w:val").value(),
                 "restart");
    ASSERT_EQ(row3.size(), 3u); // columns 3 and 4 are one cell
    EXPECT_TRUE(row3[1].node().child("w:tcPr").child("w:vMerge"));
    EXPECT_FALSE(row3[1].node().child("w:tcPr").child("w:vMerge").attribute("w:val"));
    EXPECT_EQ(row3[2].node().child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(), 2);
}

namespace {

constexpr double kArial = 2048, kNoto = 1000; // the fonts' units per em

// A column's weight in twips: its widest word of `ems` at 10 pt, where an em is 200 twips, and
// the cells' margins of 216 twips.
double Weight(double ems)
{
    return ems * 200 + 216;
}

// The text width shared in proportion to the weights, cut to whole twips.
std::vector<int> Shares(int textWidth, const std::vector<double>& weights)
{
    double sum = 0;
    for (double weight : weights)
        sum += weight;
    std::vector<int> shares;
    for (double weight : weights)
        shares.push_back(int(textWidth * weight / sum));
    return shares;
}

} // namespace

// Auto-fitted columns share the text width after the longest word of each column plus the
// cells' margins, none below a quarter of the mean share; widths in twips, cut to whole twips.
// The text width: A4 less two 1-inch margins, 11906 - 2880 = 9026 in portrait, 16838 - 2880 =
// 13958 in landscape. The words' advances are those of the fonts' own tables: Arial's
// (Liberation Sans) for letters, and for signs both scripts share, digits and punctuation, the
// wider of Arial's and Noto Sans CJK's.
TEST(DocxTemplate, AutoFittedColumnsTakeTheirWidthsFromTheirLongestWords)
{
    // "VMA-224": V 1366, M 1706, A 1366, three digits 1139 each, and Noto's hyphen 347.
    const double model = (1366 + 1706 + 1366 + 3 * 1139) / kArial + 347 / kNoto;
    // "RTC": R 1479, T 1251, C 1479 (wider than "12.5": a number is one word).
    const double rtc = 4209 / kArial;
    // "Dimension": D 1479, i 455 twice, m 1706, e, n, o and n 1139 each, s 1024.
    const double dimension = 9675 / kArial;
    // "Indoor": I 569, n, d, o and o 1139 each, r 682; "19.0": three digits and Noto's 278.
    const double indoor = 5807 / kArial, number = 3 * 1139 / kArial + 278 / kNoto;
    // "A" 1366, sixty x of 1024 and an empty cell, which has its margins: the quarter of the
    // mean share lifts the narrow columns.
    const double narrow = (Weight(1366 / kArial) + Weight(60 * 1024 / kArial) + Weight(0)) / 12;
    struct Case
    {
        const char* name;
        bool landscape;
        std::vector<QStringList> rows;
        std::vector<WordTable::Merge> merges;
        std::vector<double> weights;         // twips
        std::vector<std::vector<int>> spans; // the columns each cell spans, row by row
    } cases[] = {
        {"words and numbers",
         false,
         {{"Model", "RTC\nkW", "Dimension mm"}, {"VMA-224", "12.5", "840*230"}},
         {},
         {Weight(model), Weight(rtc), Weight(dimension)},
         {{1, 1, 1}, {1, 1, 1}}},
        {"the same on a landscape page",
         true,
         {{"Model", "RTC\nkW", "Dimension mm"}, {"VMA-224", "12.5", "840*230"}},
         {},
         {Weight(model), Weight(rtc), Weight(dimension)},
         {{1, 1, 1}, {1, 1, 1}}},
        {"narrow columns kept readable",
         false,
         {{"A", QString(60, u'x'), ""}},
         {},
         {narrow, Weight(60 * 1024 / kArial), narrow},
         {{1, 1, 1}}},
        // The merged cell is as wide as its two columns.
        {"a merged cell spans its columns' widths",
         false,
         {{"Indoor", "", "kW"}, {"27", "19.0", "12.5"}},
         {{1, 1, 1, 2}},
         {Weight(indoor), Weight(number), Weight(number)},
         {{2, 1}, {1, 1, 1}}},
        // A Chinese character takes a whole em, nearly twice a digit.
        {"wide characters",
         false,
         {{"室内机型号", "Model"}, {"内机", "VMA-224"}},
         {},
         {Weight(5 * 1000 / kNoto), Weight(model)},
         {{1, 1}, {1, 1}}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordDocument doc;
        if (c.landscape)
            doc.InsertSectionBreak(PageOrientation::Landscape, SectionStart::NextPage);
        WordTable* table = doc.AddTable(int(c.rows.size()), int(c.rows[0].size()));
        table->autoFit = true;
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (int column = 0; column < c.rows[r].size(); ++column)
                table->setText(int(r) + 1, column + 1, c.rows[r][column]);
        for (const WordTable::Merge& m : c.merges)
            table->merge(m.firstRow, m.firstColumn, m.lastRow, m.lastColumn);
        pugi::xml_document xml;
        WriteAndRead(doc, kReport, dir.filePath("autofit.docx"), xml);
        const pugi::xml_node added = xml.select_node("//w:body/w:tbl[2]").node();
        ASSERT_TRUE(added);
        // The table's own width left to the columns, its layout fitting the contents.
        const pugi::xml_node properties = added.child("w:tblPr");
        EXPECT_STREQ(properties.child("w:tblW").attribute("w:type").value(), "auto");
        EXPECT_EQ(properties.child("w:tblW").attribute("w:w").as_int(), 0);
        EXPECT_STREQ(properties.child("w:tblLayout").attribute("w:type").value(), "autofit");
        const std::vector<int> columns = Shares(c.landscape ? 13958 : 9026, c.weights);
        EXPECT_EQ(GridWidths(added), columns);
        std::vector<std::vector<int>> cells, expected;
        for (auto row : added.select_nodes("w:tr")) {
            cells.emplace_back();
            for (auto cell : row.node().select_nodes("w:tc")) {
                const pugi::xml_node width = cell.node().child("w:tcPr").child("w:tcW");
                EXPECT_STREQ(width.attribute("w:type").value(), "dxa");
                cells.back().push_back(width.attribute("w:w").as_int());
            }
        }
        for (const std::vector<int>& row : c.spans) {
            expected.emplace_back();
            size_t column = 0;
            for (int span : row) {
                int width = 0;
                for (int k = 0; k < span; ++k)
                    width += columns[column++];
                expected.back().push_back(width);
            }
        }
        EXPECT_EQ(cells, expected);
    }
}

// A capacity table: a key column, a two-letter column and seventeen columns of numbers, as
// wide together as a landscape page allows at 10 pt. Each column holds its widest word whole.
TEST(DocxTemplate, AutoFittedColumnsOfACrowdedTableHoldTheirWidestWords)
{
    WordDocument doc;
    doc.InsertSectionBreak(PageOrientation::Landscape, SectionStart::NextPage);
    WordTable* table = doc.AddTable(2, 19);
    table->autoFit = true;
    table->setText(1, 1, QStringLiteral("pre"));
    table->setText(1, 2, QStringLiteral("DB"));
    table->setText(2, 1, QStringLiteral("50"));
    table->setText(2, 2, QStringLiteral("-5"));
    for (int column = 3; column <= 19; ++column) {
        table->setText(1, column, QStringLiteral("14TC"));
        table->setText(2, column, QStringLiteral("32.12"));
    }
    QTemporaryDir dir;
    pugi::xml_document xml;
    WriteAndRead(doc, kReport, dir.filePath("crowded.docx"), xml);
    // "pre": p 1139, r 682, e 1139; "DB": D 1479, B 1366; "32.12": four digits 1139 each and
    // Noto's point 278.
    const double db = 2845 / kArial;
    std::vector<double> weights{Weight(2960 / kArial), Weight(db)};
    weights.resize(19, Weight(4 * 1139 / kArial + 278 / kNoto));
    const std::vector<int> widths = GridWidths(xml.select_node("//w:body/w:tbl[2]").node());
    EXPECT_EQ(widths, Shares(13958, weights));
    // "DB" needs its 277.8 twips, a hundredth more, the margins' 216, the border's 10 and 2 for
    // rounding: 509 twips.
    EXPECT_NEAR(db * 200, 277.8, 0.05);
    EXPECT_GE(widths[1], 509);
}

TEST(DocxTemplate, ATableNotAutoFittedHasEqualFixedColumnsWhereTheyHoldEveryWord)
{
    struct Case
    {
        const char* name;
        QString first;
        std::vector<int> columns;
    } cases[] = {
        {"equal shares", QStringLiteral("Model"), {3008, 3008, 3008}}, // 9026 / 3, cut
        // 60 × 500 thousandths at 10 pt, a hundredth more, the margins, the 0.5 pt border and
        // 2 twips for rounding: 6288 twips; the rest shared.
        {"a word wider than its share", QString(60, u'x'), {6288, 1369, 1369}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        WordDocument doc;
        WordTable* table = doc.AddTable(1, 3);
        table->setText(1, 1, c.first);
        pugi::xml_document xml;
        WriteAndRead(doc, kReport, dir.filePath("fixed.docx"), xml);
        const pugi::xml_node added = xml.select_node("//w:body/w:tbl[2]").node();
        const pugi::xml_node properties = added.child("w:tblPr");
        EXPECT_STREQ(properties.child("w:tblW").attribute("w:type").value(), "dxa");
        EXPECT_EQ(properties.child("w:tblW").attribute("w:w").as_int(), 9026);
        EXPECT_STREQ(properties.child("w:tblLayout").attribute("w:type").value(), "fixed");
        EXPECT_EQ(GridWidths(added), c.columns);
    }
}

namespace {

// The text sizes (w:sz, half-points) of a table's runs; 0 for a run of the template's size.
std::set<int> RunSizes(pugi::xml_node table)
{
    std::set<int> sizes;
    for (auto run : table.select_nodes(".//w:r"))
        sizes.insert(run.node().child("w:rPr").child("w:sz").attribute("w:val").as_int());
    return sizes;
}

// Fills a table of the widths a unit's specifications take on a landscape page: a model, a
// name, numbers and a dimension in each of `rows` rows beneath a heading row.
WordTable* SpecificationLikeTable(WordDocument& doc, int rows)
{
    doc.InsertSectionBreak(PageOrientation::Landscape, SectionStart::NextPage);
    WordTable* table = doc.AddTable(rows + 1, 16);
    table->autoFit = true;
    const QStringList heading = {"No",    "Description", "Model",     "RTC", "ATC", "RSC",
                                 "ASC",   "RTH",         "ATH",       "Air", "ESP", "Noise",
                                 "Power", "Weight",      "Dimension", "Pipe"};
    for (int c = 1; c <= 16; ++c)
        table->setText(1, c, heading[c - 1]);
    for (int r = 2; r <= rows + 1; ++r) {
        const QStringList cells = {QStringLiteral("2002-%1").arg(r),
                                   "Outdoor Unit",
                                   "VCA-2295",
                                   "3.731",
                                   "10.05",
                                   "14.12",
                                   "223.56",
                                   "25800",
                                   "258.00",
                                   "25800",
                                   "12.50",
                                   "58/62",
                                   "2*380V/3N",
                                   "2*1240",
                                   "1340*1615*7650",
                                   "Φ15.88*1.0,Φ19.05*1.2"};
        for (int c = 1; c <= 16; ++c)
            table->setText(r, c, cells[c - 1]);
    }
    return table;
}

} // namespace

// A table whose widest words do not fit the page at 10 pt takes a smaller text, the largest
// at which they all fit; each column then holds its widest word, measured at that size.
TEST(DocxTemplate, ATableTooWideForThePageKeepsEveryWordWholeInASmallerText)
{
    WordDocument doc;
    const WordTable& table = *SpecificationLikeTable(doc, 3);
    QString error;
    const auto tmpl = DocxTemplate::load(BuiltTemplate(kReport), {}, &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    const office::PrintedFonts fonts = tmpl->printedFonts();
    auto widest = [&](int column, int halfPoints) {
        double w = 0;
        for (int r = 1; r <= table.rows(); ++r)
            for (const QString& word : table.text(r, column).split(u' '))
                w = std::max(w, fonts.width(word, halfPoints));
        return w + 216;
    };
    // The largest of 10, 9, 8 and 7 pt at which the widest words fit.
    int size = 20;
    auto sum = [&](int halfPoints) {
        double together = 0;
        for (int c = 1; c <= 16; ++c)
            together += widest(c, halfPoints);
        return together;
    };
    while (size > 14 && sum(size) > 13958)
        size -= 2;
    ASSERT_LT(size, 20) << "the case needs a table too wide at 10 pt";
    ASSERT_LE(sum(size), 13958);
    QTemporaryDir dir;
    pugi::xml_document xml;
    WriteAndRead(doc, kReport, dir.filePath("wide.docx"), xml);
    const pugi::xml_node added = xml.select_node("//w:body/w:tbl[2]").node();
    const std::vector<int> widths = GridWidths(added);
    ASSERT_EQ(widths.size(), 16u);
    int together = 0;
    for (int c = 1; c <= 16; ++c) {
        EXPECT_GE(widths[size_t(c - 1)], widest(c, size)) << c;
        together += widths[size_t(c - 1)];
    }
    EXPECT_NEAR(together, 13958, 16);
    EXPECT_EQ(RunSizes(added), std::set<int>{size});
    EXPECT_EQ(added.select_nodes(".//w:rPr/w:szCs").size(), added.select_nodes(".//w:r").size());
}

// A name of 200 letters without a space fits no page: it breaks in its own column, which
// takes what the others leave, while they keep their widest words whole at the full size. Each
// of them is as wide as its word, a hundredth more for a font drawn a little wider, the cell
// margins, the table's vertical border (w:sz in eighths of a point: the templates' 0.5 pt,
// 3 pt, or none) and 2 twips for the office suite's rounding, in whole twips up.
TEST(DocxTemplate, AWordWiderThanThePageBreaksInItsOwnColumnOnly)
{
    const struct
    {
        const char* borders;
        QString from, to;
        double twips;
    } cases[] = {{"0.5 pt", {}, {}, 10},
                 {"3 pt", QStringLiteral("w:sz=\"4\""), QStringLiteral("w:sz=\"24\""), 60},
                 {"none", QStringLiteral("w:val=\"single\""), QStringLiteral("w:val=\"none\""), 0}};
    const QStringList cells = {"VCA-2295", QString(200, u'n'), "1340*1615*765", "25800"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.borders);
        WordDocument doc;
        WordTable* table = doc.AddTable(2, 4);
        table->autoFit = true;
        for (int column = 1; column <= 4; ++column) {
            table->setText(1, column, QStringLiteral("Model"));
            table->setText(2, column, cells[column - 1]);
        }
        QTemporaryDir dir;
        const QString templatePath = SpoiltCopy(
            BuiltTemplate(kReport), QStringLiteral("word/document.xml"),
            [&](const QString& xml) { return QString(xml).replace(c.from, c.to); }, dir.path());
        QString error;
        const auto tmpl = DocxTemplate::load(templatePath, {}, &error);
        ASSERT_TRUE(tmpl) << error.toStdString();
        ASSERT_TRUE(tmpl->write(doc, dir.filePath("long.docx"), &error)) << error.toStdString();
        pugi::xml_document xml;
        ReadPart(dir.filePath("long.docx"), QStringLiteral("word/document.xml"), xml);
        const pugi::xml_node added = xml.select_node("//w:body/w:tbl[2]").node();
        const std::vector<int> widths = GridWidths(added);
        ASSERT_EQ(widths.size(), 4u);
        int others = 0;
        for (int column : {0, 2, 3}) {
            const double word = tmpl->printedFonts().width(cells[column], 20);
            EXPECT_EQ(widths[size_t(column)], int(std::ceil(word * 1.01 + 216 + c.twips + 2)))
                << column;
            others += widths[size_t(column)];
        }
        EXPECT_NEAR(widths[1], 9026 - others, 2);
        EXPECT_EQ(RunSizes(added), std::set<int>{0});
    }
}

namespace {

// A table of capacities: two key columns, then the total, sensible and power columns of each
// of `temperatures` indoor temperatures, headed in words; grouped by temperature or not.
void CapacityLikeTable(WordDocument& doc, int temperatures, bool grouped)
{
    const int columns = 2 + 3 * temperatures;
    WordTable* table = doc.AddTable(3, columns);
    table->autoFit = true;
    table->setText(1, 1, QStringLiteral("Combination ratio (%)"));
    table->setText(1, 2, QStringLiteral("Outdoor dry bulb (℃)"));
    for (int t = 0; t < temperatures; ++t) {
        const int degrees = 14 + 2 * t;
        table->setText(1, 3 + 3 * t, QStringLiteral("Total capacity at %1℃ (kW)").arg(degrees));
        table->setText(1, 4 + 3 * t, QStringLiteral("Sensible capacity at %1℃ (kW)").arg(degrees));
        table->setText(1, 5 + 3 * t, QStringLiteral("Power input at %1℃ (kW)").arg(degrees));
    }
    for (int r = 2; r <= 3; ++r)
        for (int c = 1; c <= columns; ++c)
            table->setText(r, c, QString::number(r * 100 + c));
    if (grouped)
        table->columnGroups = {2, std::vector<int>(size_t(temperatures), 3)};
}

// The texts of a written table's row.
QStringList RowTexts(pugi::xml_node row)
{
    QStringList texts;
    for (auto cell : row.select_nodes("w:tc")) {
        QString text;
        for (auto t : cell.node().select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        texts << text;
    }
    return texts;
}

} // namespace

// A grouped table whose words do not all fit the page whole at the usual text size is written
// as consecutive tables at that size, apart from each other, each with the key columns and
// whole groups, every group once and in order, each within the page's text width; one that
// fits, or has no groups, stays one table.
TEST(DocxTemplate, AGroupedTableTooWideForThePageIsWrittenInPartsRepeatingItsKeys)
{
    const struct
    {
        int temperatures;
        bool grouped, parted;
    } cases[] = {{6, true, true}, {6, false, false}, {1, true, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.temperatures) + (k.grouped ? " grouped" : ""));
        WordDocument doc;
        CapacityLikeTable(doc, k.temperatures, k.grouped);
        WordTable whole = std::get<WordTable>(doc.blocks()[0]);
        QTemporaryDir dir;
        pugi::xml_document xml;
        WriteAndRead(doc, kCapacity, dir.filePath("parts.docx"), xml);
        const pugi::xml_node body = xml.select_node("//w:body").node();
        const pugi::xml_node section = body.child("w:sectPr");
        const int textWidth = section.child("w:pgSz").attribute("w:w").as_int() -
                              section.child("w:pgMar").attribute("w:left").as_int() -
                              section.child("w:pgMar").attribute("w:right").as_int();
        std::vector<pugi::xml_node> parts;
        for (pugi::xml_node t = body.child("w:tbl").next_sibling("w:tbl"); t;
             t = t.next_sibling("w:tbl")) {
            // Tables that touch would be one.
            EXPECT_STREQ(t.previous_sibling().name(), "w:p");
            parts.push_back(t);
        }
        ASSERT_FALSE(parts.empty());
        if (!k.parted) {
            ASSERT_EQ(parts.size(), 1u);
            EXPECT_EQ(GridWidths(parts[0]).size(), size_t(whole.columns()));
            continue;
        }
        EXPECT_GT(parts.size(), 1u);
        int nextColumn = 3;
        for (pugi::xml_node part : parts) {
            const auto rows = part.select_nodes("w:tr");
            ASSERT_EQ(rows.size(), 3u);
            const QStringList heading = RowTexts(rows[0].node());
            ASSERT_GE(heading.size(), 5);
            EXPECT_EQ((heading.size() - 2) % 3, 0);
            for (size_t r = 0; r < rows.size(); ++r) {
                const QStringList texts = RowTexts(rows[r].node());
                ASSERT_EQ(texts.size(), heading.size());
                for (int c = 0; c < texts.size(); ++c)
                    EXPECT_EQ(texts[c], whole.text(int(r) + 1, c < 2 ? c + 1 : nextColumn + c - 2))
                        << r << "," << c;
            }
            nextColumn += int(heading.size()) - 2;
            const std::vector<int> widths = GridWidths(part);
            EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), textWidth);
            EXPECT_EQ(RunSizes(part), std::set<int>{0});
        }
        EXPECT_EQ(nextColumn, whole.columns() + 1);
    }
}

// A row never splits across a page: the template's tables' rows and every added row.
TEST(DocxTemplate, EveryRowOfEveryTableStaysOnOnePage)
{
    QTemporaryDir dir;
    QString error;
    const auto tmpl = DocxTemplate::load(BuiltTemplate(kReport), kReportStyles, &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    WordDocument doc(tmpl->lastTable());
    doc.AddTable(3, 2);
    AutoFitTable(doc.AddTable(2, 3));
    const QString out = dir.filePath("rows.docx");
    ASSERT_TRUE(tmpl->write(doc, out, &error)) << error.toStdString();
    pugi::xml_document xml;
    ReadPart(out, QStringLiteral("word/document.xml"), xml);
    const auto rows = xml.select_nodes("//w:tr");
    ASSERT_GE(rows.size(), 12u + 3u + 2u);
    for (auto row : rows) {
        const pugi::xml_node properties = row.node().child("w:trPr");
        EXPECT_TRUE(properties.child("w:cantSplit"));
        // In its place: before the cells.
        EXPECT_STREQ(properties.next_sibling().name(), "w:tc");
    }
    // The header row keeps its repetition.
    EXPECT_TRUE(xml.select_node("//w:body/w:tbl[2]/w:tr[1]/w:trPr/w:tblHeader"));
}

// A picture fills the paragraph before its paragraph end; an empty paragraph behind it at the
// end of a section or of the document would only spill onto a page of its own.
TEST(DocxTemplate, NoEmptyParagraphFollowsAPictureAtASectionsEnd)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::green);
    WordDocument doc;
    doc.WriteText(QStringLiteral("Drawing\n"));
    doc.InsertPicture(*WordPicture::fromImage(image));
    doc.InsertSectionBreak(PageOrientation::Portrait, SectionStart::NextPage);
    doc.AddTable(1, 1);
    doc.InsertSectionBreak(PageOrientation::Portrait, SectionStart::NextPage);
    doc.InsertPicture(*WordPicture::fromImage(image));
    QTemporaryDir dir;
    pugi::xml_document xml;
    WriteAndRead(doc, kReport, dir.filePath("pictures.docx"), xml);
    const pugi::xml_node body = xml.document_element().child("w:body");
    // The last paragraph holds the last picture, and the body's section follows it.
    const pugi::xml_node last = body.last_child().previous_sibling();
    EXPECT_STREQ(last.name(), "w:p");
    EXPECT_TRUE(last.select_node(".//wp:inline"));
    // The first section ends in the first picture's paragraph; the second, behind a table, in
    // a paragraph of its own.
    const auto ends = xml.select_nodes("//w:pPr/w:sectPr");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(ends[0].parent().parent().select_node(".//wp:inline"));
    EXPECT_STREQ(ends[1].parent().parent().previous_sibling().name(), "w:tbl");
}

// A name pasted with characters XML cannot hold: the document part stays well-formed and the
// name shows without them, in a paragraph, an added table and the template's table alike.
TEST(DocxTemplate, CharactersXmlCannotHoldAreDroppedFromEveryText)
{
    const QString hostile = QStringLiteral("Quay") + QChar(0x01) + QStringLiteral(" HP") +
                            QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xD800) + u'1' + QChar(0xDC00) +
                            QChar(0x1B);
    const QString shown = QStringLiteral("Quay HP1");
    QTemporaryDir dir;
    QString error;
    const auto tmpl = DocxTemplate::load(BuiltTemplate(kReport), kReportStyles, &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    WordDocument doc(tmpl->lastTable());
    doc.TemplateLastTable()->setText(1, 2, hostile);
    doc.WriteText(QStringLiteral("3.") + hostile + u'\n', QStringLiteral("TITLE 2"));
    doc.AddTable(1, 1)->setText(1, 1, hostile);
    AutoFitTable(doc.AddTable(1, 1))->setText(1, 1, hostile);
    const QString out = dir.filePath("hostile.docx");
    ASSERT_TRUE(tmpl->write(doc, out, &error)) << error.toStdString();
    EXPECT_EQ(ForbiddenXmlCharacters(out, QStringLiteral("word/document.xml")), QStringList());
    pugi::xml_document xml;
    ReadPart(out, QStringLiteral("word/document.xml"), xml);
    int found = 0;
    for (auto t : xml.select_nodes("//w:t"))
        found += QString::fromUtf8(t.node().text().get()).endsWith(shown);
    EXPECT_EQ(found, 4);
}

TEST(DocxTemplate, PicturesArePngPartsWithTheirExtentsInEmu)
{
    QTemporaryDir dir;
    WordDocument doc;
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    doc.InsertPicture(*WordPicture::fromImage(image));
    WordPicture fitted = *WordPicture::fromImage(image);
    fitted.widthPoints = 151;
    fitted.heightPoints = 75;
    doc.InsertPicture(fitted);
    const QString out = dir.filePath("pictures.docx");
    pugi::xml_document xml, rels, types;
    WriteAndRead(doc, kReport, out, xml);
    const auto pictures = xml.select_nodes("//wp:inline");
    ASSERT_EQ(pictures.size(), 2u);
    // 400 × 200 px = 300 × 150 pt; 1 pt = 12700 EMU.
    EXPECT_EQ(pictures[0].node().child("wp:extent").attribute("cx").as_llong(), 300 * 12700LL);
    EXPECT_EQ(pictures[0].node().child("wp:extent").attribute("cy").as_llong(), 150 * 12700LL);
    EXPECT_EQ(pictures[1].node().child("wp:extent").attribute("cx").as_llong(), 151 * 12700LL);
    EXPECT_EQ(pictures[1].node().select_node(".//a:ext").node().attribute("cy").as_llong(),
              75 * 12700LL);
    EXPECT_STRNE(pictures[0].node().child("wp:docPr").attribute("id").value(),
                 pictures[1].node().child("wp:docPr").attribute("id").value());

    ReadPart(out, QStringLiteral("word/_rels/document.xml.rels"), rels);
    ReadPart(out, QStringLiteral("[Content_Types].xml"), types);
    OfficePackage package;
    QString error;
    ASSERT_TRUE(package.load(out, &error));
    for (auto picture : pictures) {
        const char* id =
            picture.node().select_node(".//a:blip").node().attribute("r:embed").value();
        const auto rel = rels.document_element().find_child_by_attribute("Relationship", "Id", id);
        EXPECT_STREQ(rel.attribute("Type").value(),
                     "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
        const QString part =
            QStringLiteral("word/") + QString::fromUtf8(rel.attribute("Target").value());
        EXPECT_TRUE(package.part(part).startsWith("\x89PNG\r\n\x1a\n")) << part.toStdString();
    }
    EXPECT_STREQ(types.document_element()
                     .find_child_by_attribute("Default", "Extension", "png")
                     .attribute("ContentType")
                     .value(),
                 "image/png");
}

TEST(DocxTemplate, SectionBreaksEndEachSectionWithItsOrientationAndStart)
{
    QTemporaryDir dir;
    WordDocument doc;
    doc.WriteText(QStringLiteral("portrait\n"));
    doc.InsertSectionBreak(PageOrientation::Landscape, SectionStart::EvenPage);
    doc.AddTable(1, 2);
    doc.InsertSectionBreak(PageOrientation::Portrait, SectionStart::NextPage);
    doc.WriteText(QStringLiteral("portrait again\n"));
    pugi::xml_document xml;
    WriteAndRead(doc, kReport, dir.filePath("sections.docx"), xml);
    const auto sections = xml.select_nodes("//w:sectPr");
    ASSERT_EQ(sections.size(), 3u);
    struct Expect
    {
        int w, h;
        const char* orient; // "" none
        const char* type;   // "" none: the template's own start
    } expected[] = {{11906, 16838, "", ""},
                    {16838, 11906, "landscape", "evenPage"},
                    {11906, 16838, "", "nextPage"}};
    for (size_t i = 0; i < 3; ++i) {
        const pugi::xml_node section = sections[i].node();
        EXPECT_EQ(section.child("w:pgSz").attribute("w:w").as_int(), expected[i].w) << i;
        EXPECT_EQ(section.child("w:pgSz").attribute("w:h").as_int(), expected[i].h) << i;
        EXPECT_STREQ(section.child("w:pgSz").attribute("w:orient").value(), expected[i].orient)
            << i;
        EXPECT_STREQ(section.child("w:type").attribute("w:val").value(), expected[i].type) << i;
        // The page set-up otherwise is the template's: margins kept.
        EXPECT_EQ(section.child("w:pgMar").attribute("w:left").as_int(), 1440) << i;
    }
    // Two sections end in a paragraph; the last one is the body's.
    EXPECT_STREQ(sections[0].parent().name(), "w:pPr");
    EXPECT_STREQ(sections[2].parent().name(), "w:body");
    // The table in the landscape section spans its wider text width.
    int sum = 0;
    for (auto col : xml.select_nodes("//w:body/w:tbl[2]/w:tblGrid/w:gridCol"))
        sum += col.node().attribute("w:w").as_int();
    EXPECT_NEAR(sum, 16838 - 2 * 1440, 4);
}

TEST(DocxTemplate, TheModelTableCanBeRemovedFromThePrint)
{
    QTemporaryDir dir;
    WordDocument doc;
    doc.removeModelTable = true;
    doc.WriteText(QStringLiteral("ABC_C\n"), QStringLiteral("TITLE 2"));
    doc.AddTable(2, 2)->setText(1, 1, QStringLiteral("Tdb"));
    pugi::xml_document xml;
    WriteAndRead(doc, kCapacity, dir.filePath("capacity.docx"), xml);
    const auto tables = xml.select_nodes("//w:body/w:tbl");
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_STREQ(tables[0].node().select_node(".//w:t").node().text().get(), "Tdb");
    // Still the model's look and header.
    EXPECT_TRUE(tables[0].node().child("w:tblPr").child("w:tblBorders"));
    EXPECT_TRUE(tables[0].node().child("w:tr").child("w:trPr").child("w:tblHeader"));
}

TEST(DocxTemplate, AFailedWriteLeavesNoFile)
{
    QTemporaryDir dir;
    QString error;
    const auto tmpl = DocxTemplate::load(BuiltTemplate(kReport), kReportStyles, &error);
    ASSERT_TRUE(tmpl);
    WordDocument unknownStyle;
    unknownStyle.WriteText(QStringLiteral("x\n"), QStringLiteral("HEADING 9"));
    const QString out = dir.filePath("styled.docx");
    EXPECT_FALSE(tmpl->write(unknownStyle, out, &error));
    EXPECT_TRUE(error.contains(QLatin1String("HEADING 9")));
    EXPECT_FALSE(QFileInfo::exists(out));

    const QString noFolder = dir.filePath("absent/report.docx");
    error.clear();
    EXPECT_FALSE(tmpl->write(WordDocument(), noFolder, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(noFolder));
}
