#include "OfficeTestFiles.h"
#include "core/testing/OfficeSuite.h"
#include "platform/office/DocxTemplate.h"
#include "platform/office/XlsxTemplate.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

// What an office suite makes of our files: it opens them, shows the texts and tables, and
// calculates the formulas that are written without values.

TEST(OfficeSuiteReadBack, WordDocumentShowsItsHeadingsTablesAndBothTemplatesTexts)
{
    if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QTemporaryDir dir;
    for (const char* language : {"English", "Chinese"}) {
        QString error;
        const auto tmpl = DocxTemplate::load(
            BuiltTemplate(QStringLiteral("result/Calculate And Selection Result_%1.dotx")
                              .arg(QLatin1String(language))),
            {QStringLiteral("TITLE 2"), QStringLiteral("TEXT")}, &error);
        ASSERT_TRUE(tmpl) << error.toStdString();
        WordDocument doc(tmpl->lastTable());
        doc.TemplateLastTable()->SetCell(1, 1, QStringLiteral("Project Name:"));
        doc.TemplateLastTable()->SetCell(1, 1, QStringLiteral("Harbour Office"));
        doc.WriteText(QStringLiteral("3.System Alpha\n"), QStringLiteral("TITLE 2"));
        WordTable* table = doc.AddTable(3, 2);
        table->setText(1, 1, QStringLiteral("Model"));
        table->setText(2, 1, QStringLiteral("VX-224"));
        table->setText(3, 1, QStringLiteral("VX-224"));
        table->merge(2, 1, 3, 1);
        table->setText(2, 2, QStringLiteral("Φ19.05"));
        // A Chinese heading, each character an em wide, beside six columns of numbers: auto-fit
        // leaves it room for one line.
        WordTable* fitted = doc.AddTable(2, 7);
        fitted->autoFit = true;
        fitted->setText(1, 1, QStringLiteral("室内机型号"));
        fitted->setText(2, 1, QStringLiteral("VX-280"));
        for (int column = 2; column <= 7; ++column)
            fitted->setText(2, column, QStringLiteral("12345.67"));
        doc.InsertSectionBreak(PageOrientation::Landscape, SectionStart::NextPage);
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        doc.InsertPicture(*WordPicture::fromImage(image));
        doc.WriteText(QStringLiteral("after the drawing\n"), QStringLiteral("TEXT"));
        const QString docx =
            dir.filePath(QStringLiteral("report-%1.docx").arg(QLatin1String(language)));
        ASSERT_TRUE(tmpl->write(doc, docx, &error)) << error.toStdString();

        const QString pdf = OfficeSuite::Convert(docx, QStringLiteral("pdf"), dir.path(), &error);
        ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
        const QString text = OfficeSuite::PdfText(pdf);
        const QString title =
            QString::fromUtf8(language == std::string("English") ? "Calculate And Selection Result"
                                                                 : "计算与选型结果");
        for (const QString& expected :
             {title, QStringLiteral("Harbour Office"), QStringLiteral("3.System Alpha"),
              QStringLiteral("VX-224"), QStringLiteral("Φ19.05"),
              QStringLiteral("after the drawing"), QStringLiteral("室内机型号")})
            EXPECT_TRUE(text.contains(expected)) << language << ": " << expected.toStdString();
        // The merged run shows its model once; the section break starts a second page.
        EXPECT_EQ(text.count(QStringLiteral("VX-224")), 1) << language;
        EXPECT_GE(text.count(u'\f'), 2) << language;
    }
}

namespace {

// A system's specifications as the report prints them on a landscape page (the sensible
// capacities not shown): a room's unit, whose name and model vary, and the outdoor unit.
QList<QStringList> Specifications(const QString& name, const QString& model)
{
    return {{"Room", "Description", "Model", "RTC\nkW", "ATC\nkW", "RTH\nkW", "ATH\nkW",
             "Air Flow\nm^3/h", "Sound\ndBA", "Dimension\nmm", "Weight\nkg", "Static Pressure\nPa",
             "Power Supply", "Rated Load Amperes"},
            {"2001", name, model, "3.73", "4.10", "4.20", "4.60", "780", "32/36", "840*840*250",
             "25", "0~40", "220-240/1/50", "0.25"},
            {"Outdoor", "Outdoor Unit", "VCA-728", "22.4", "22.4", "25.0", "25.0", "25800", "58/62",
             "1340*1740*825", "325", "0~40", "380-415/3/50", "12.50"}};
}

void AddTable(WordDocument& doc, const QList<QStringList>& rows)
{
    WordTable* table = doc.AddTable(int(rows.size()), int(rows[0].size()));
    table->autoFit = true;
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            table->setText(r + 1, c + 1, rows[r][c]);
}

// Names of increasing width, one for each width: the stem and up to six characters more from
// a set whose widths differ by as little as a thousandth of an em, so that the widths of
// neighbouring names differ by about a twip at 10 pt, five at the most.
QStringList NamesOfIncreasingWidth(const office::PrintedFonts& fonts, const QString& stem,
                                   const QString& extra)
{
    std::map<double, QString> byWidth;
    std::function<void(const QString&, qsizetype)> grow = [&](const QString& name, qsizetype from) {
        byWidth.try_emplace(fonts.width(name, 20), name);
        if (name.size() < stem.size() + 6)
            for (qsizetype k = from; k < extra.size(); ++k)
                grow(name + extra[k], k);
    };
    grow(stem, 0);
    QStringList names;
    for (const auto& [width, name] : byWidth)
        names << name;
    return names;
}

// The text size, in half-points, of the last table of a document as the template writes it.
int WrittenTextSize(const DocxTemplate& tmpl, const WordDocument& doc, const QString& path)
{
    QString error;
    EXPECT_TRUE(tmpl.write(doc, path, &error)) << error.toStdString();
    pugi::xml_document xml;
    ReadPart(path, QStringLiteral("word/document.xml"), xml);
    const pugi::xml_node size = xml.select_node("(//w:body/w:tbl)[last()]//w:r/w:rPr/w:sz").node();
    return size ? size.attribute("w:val").as_int() : 20; // the template's 10 pt
}

// How often a word stands whole in a text, between blanks.
qsizetype WholeWords(const QString& text, const QString& word)
{
    return text.count(QRegularExpression(
        QStringLiteral("(?<!\\S)") + QRegularExpression::escape(word) + QStringLiteral("(?!\\S)")));
}

} // namespace

// Tables whose widest words fill a landscape page to the twip, at 10 pt and, where they do not
// fit there, at 9 pt: LibreOffice prints every number, model, dimension and name of them whole.
// Each fill is found as the layout lays the table out: the widest of the names (or models) of
// increasing width at which the table keeps its text size, in Latin letters, in Latin letters
// with marks and in Cyrillic ones, which are wider than Latin letters of their case. Room
// names as they come beside them: German ones (Kundenempfang, filling a report's table to the
// twip, broke "220-240/1/50"), and Russian ones, which broke before their last letter.
TEST(OfficeSuiteReadBack, TablesThatFillThePageToTheTwipPrintEveryWordWhole)
{
    if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QTemporaryDir dir;
    QString error;
    const auto tmpl = DocxTemplate::load(
        BuiltTemplate(QStringLiteral("result/Calculate And Selection Result_English.dotx")), {},
        &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    struct Table
    {
        QString name, model;
    };
    std::vector<Table> tables = {{QStringLiteral("Kundenempfang"), QStringLiteral("VCA-728")},
                                 {QStringLiteral("Aufenthaltsraum"), QStringLiteral("VCA-728")},
                                 {QStringLiteral("Konferenzraum"), QStringLiteral("VCA-728")},
                                 {QStringLiteral("Общежитие"), QStringLiteral("VCA-728")},
                                 {QStringLiteral("Служебное помещение"), QStringLiteral("VCA-728")},
                                 {QStringLiteral("Шумозащита"), QStringLiteral("VCA-728")}};
    const QString latin = QStringLiteral("'ifr\"*^ka+mW@");
    const QString marked = QStringLiteral("'ïéßäÖÜŒœ");
    const QString cyrillic = QStringLiteral("тнибжмыюшщШ");
    const struct
    {
        const char* varies;
        QString stem, extra, other; // the name's or the model's stem and more; the other cell
        bool model;
        int halfPoints;
    } fills[] = {
        {"room names at 10 pt", "Aufenthalts", latin, "VCA-728", false, 20},
        {"models beside Kundenempfang at 10 pt", "VCA-", latin, "Kundenempfang", true, 20},
        {"models beside Aufenthaltsraum at 10 pt", "VCA-", latin, "Aufenthaltsraum", true, 20},
        {"room names at 9 pt", "Kundenempfangsbereich", latin, "VCA-728", false, 18},
        {"names with marks at 10 pt", "Größenbüro", marked, "VCA-728", false, 20},
        {"Cyrillic names at 10 pt", "Общежити", cyrillic, "VCA-728", false, 20},
        {"Cyrillic names at 9 pt", "Переговорнаякомната", cyrillic, "VCA-728", false, 18},
    };
    for (const auto& fill : fills) {
        SCOPED_TRACE(fill.varies);
        auto table = [&](const QString& varied) {
            return fill.model ? Table{fill.other, varied} : Table{varied, fill.other};
        };
        auto size = [&](const QString& varied) {
            WordDocument doc;
            doc.InsertSectionBreak(PageOrientation::Landscape, SectionStart::NextPage);
            AddTable(doc, Specifications(table(varied).name, table(varied).model));
            return WrittenTextSize(*tmpl, doc, dir.filePath(QStringLiteral("probe.docx")));
        };
        // The text size falls as the varied cell widens: halve the names to the fill.
        const QStringList names =
            NamesOfIncreasingWidth(tmpl->printedFonts(), fill.stem, fill.extra);
        qsizetype fits = 0, smaller = names.size() - 1;
        ASSERT_GE(size(names[fits]), fill.halfPoints) << names[fits].toStdString();
        ASSERT_LT(size(names[smaller]), fill.halfPoints) << names[smaller].toStdString();
        while (smaller - fits > 1) {
            const qsizetype middle = (fits + smaller) / 2;
            (size(names[middle]) >= fill.halfPoints ? fits : smaller) = middle;
        }
        ASSERT_EQ(size(names[fits]), fill.halfPoints);
        tables.push_back(table(names[fits]));
    }

    WordDocument doc;
    doc.InsertSectionBreak(PageOrientation::Landscape, SectionStart::NextPage);
    for (size_t t = 0; t < tables.size(); ++t) {
        doc.WriteText(QStringLiteral("Table-%1\n").arg(t + 1));
        AddTable(doc, Specifications(tables[t].name, tables[t].model));
    }
    const QString docx = dir.filePath(QStringLiteral("fills.docx"));
    ASSERT_TRUE(tmpl->write(doc, docx, &error)) << error.toStdString();
    const QString pdf = OfficeSuite::Convert(docx, QStringLiteral("pdf"), dir.path(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QString text = OfficeSuite::PdfText(pdf);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (size_t t = 0; t < tables.size(); ++t) {
        SCOPED_TRACE((tables[t].name + u' ' + tables[t].model).toStdString());
        const qsizetype from = text.indexOf(QStringLiteral("Table-%1\n").arg(t + 1));
        const qsizetype to = text.indexOf(QStringLiteral("Table-%1\n").arg(t + 2));
        ASSERT_GE(from, 0);
        const QString printed = text.mid(from, to < 0 ? -1 : to - from);
        std::map<QString, qsizetype> words;
        for (const QStringList& row : Specifications(tables[t].name, tables[t].model))
            for (const QString& cell : row)
                for (const QString& word : cell.split(space))
                    ++words[word];
        for (const auto& [word, count] : words)
            EXPECT_GE(WholeWords(printed, word), count) << "broken: " << word.toStdString() << "\n"
                                                        << printed.toStdString();
    }
}

TEST(OfficeSuiteReadBack, WorkbookFormulasAreCalculatedOnOpening)
{
    if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    QTemporaryDir dir;
    QString error;
    const auto tmpl =
        XlsxTemplate::load(BuiltTemplate(QStringLiteral("Quotation_English.xlsx")), &error);
    ASSERT_TRUE(tmpl) << error.toStdString();
    using K = SheetModel::CellKind;
    SheetModel model;
    model.SetCell(1, 7, 3, QStringLiteral("System 1"));
    model.SetCell(3, 3, 4, QStringLiteral("1/4"));
    model.SetCell(4, 4, 4, QStringLiteral("3"), K::Number);
    model.SetCell(6, 6, 4, QStringLiteral("1234567.5"), K::Number);
    model.SetCell(7, 7, 4, QStringLiteral("0.5"), K::Number);
    model.SetCell(8, 8, 4, QStringLiteral("= D4 * F4 * G4"), K::Formula);
    model.SetCell(4, 4, 5, QStringLiteral("2"), K::Number);
    model.SetCell(6, 6, 5, QStringLiteral("10"), K::Number);
    model.SetCell(7, 7, 5, QStringLiteral("1"), K::Number);
    model.SetCell(8, 8, 5, QStringLiteral("= D5 * F5 * G5"), K::Formula);
    model.SetCell(1, 5, 7, QStringLiteral("Total Amount"));
    model.SetCell(8, 8, 7, QStringLiteral("=H4+H5+H6"), K::Formula);
    const QString xlsx = dir.filePath("quotation.xlsx");
    ASSERT_TRUE(tmpl->write(model, xlsx, &error)) << error.toStdString();
    const QString csv = OfficeSuite::Convert(
        xlsx, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path(), &error);
    ASSERT_FALSE(csv.isEmpty()) << error.toStdString();
    const QList<QStringList> rows = OfficeSuite::ReadCsv(csv);
    ASSERT_GE(rows.size(), 7);
    EXPECT_EQ(rows[3][2], QStringLiteral("1/4")); // a text, not the 4th of January
    EXPECT_EQ(rows[3][7].toDouble(), 3 * 1234567.5 * 0.5);
    EXPECT_EQ(rows[4][7].toDouble(), 20.0);
    EXPECT_EQ(rows[6][0], QStringLiteral("Total Amount"));
    EXPECT_EQ(rows[6][7].toDouble(), 3 * 1234567.5 * 0.5 + 20.0);
}

// Names pasted with characters XML cannot hold, and one typed as a formula: both files open,
// the names show as typed less those characters, and a long sheet prints its heading rows on
// every page.
TEST(OfficeSuiteReadBack, HostileNamesShowAsTypedAndHeadingsRepeatOnEveryPage)
{
    if (const QString reason = OfficeSuite::Reason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    const QString hostile = QStringLiteral("Quay") + QChar(0x01) + QStringLiteral(" HP") +
                            QChar(0xFFFE) + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("1");
    const QString formula = QStringLiteral("=SUM(A1) <sys> & \"1\"");
    QTemporaryDir dir;
    QString error;
    const auto word = DocxTemplate::load(
        BuiltTemplate(QStringLiteral("result/Calculate And Selection Result_English.dotx")),
        {QStringLiteral("TITLE 2")}, &error);
    ASSERT_TRUE(word) << error.toStdString();
    WordDocument doc(word->lastTable());
    doc.WriteText(QStringLiteral("3.") + hostile + u'\n', QStringLiteral("TITLE 2"));
    doc.AddTable(1, 2)->setText(1, 2, formula + hostile);
    const QString docx = dir.filePath("hostile-report.docx"); // each its own PDF
    ASSERT_TRUE(word->write(doc, docx, &error)) << error.toStdString();

    const auto sheet =
        XlsxTemplate::load(BuiltTemplate(QStringLiteral("Quotation_English.xlsx")), &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    using K = SheetModel::CellKind;
    SheetModel model;
    model.repeatedRows = 2;
    model.SetCell(1, 7, 3, hostile);
    model.SetCell(1, 7, 4, formula);
    constexpr int kLines = 150; // several printed pages
    for (int row = 5; row < 5 + kLines; ++row) {
        model.SetCell(1, 1, row, QString::number(row - 4), K::Number);
        model.SetCell(4, 4, row, QStringLiteral("2"), K::Number);
        model.SetCell(6, 6, row, QStringLiteral("10"), K::Number);
        model.SetCell(7, 7, row, QStringLiteral("1"), K::Number);
        model.SetCell(8, 8, row, QStringLiteral("= D%1 * F%1 * G%1").arg(row), K::Formula);
    }
    model.SetCell(8, 8, 5 + kLines, QStringLiteral("=SUM(H5:H%1)").arg(4 + kLines), K::Formula);
    const QString xlsx = dir.filePath("hostile-quotation.xlsx");
    ASSERT_TRUE(sheet->write(model, xlsx, &error)) << error.toStdString();

    const QStringList pdfs =
        OfficeSuite::Convert({docx, xlsx}, QStringLiteral("pdf"), dir.path(), &error);
    ASSERT_EQ(pdfs.size(), 2) << error.toStdString();
    const QString report = OfficeSuite::PdfText(pdfs[0]);
    EXPECT_TRUE(report.contains(QStringLiteral("3.Quay HP1"))) << report.toStdString();
    EXPECT_TRUE(report.contains(formula + QStringLiteral("Quay HP1"))) << report.toStdString();

    QStringList pages = OfficeSuite::PdfText(pdfs[1]).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_GE(pages.size(), 3);
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Amount"))) << "page " << page + 1;

    const QString csv = OfficeSuite::Convert(
        xlsx, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path(), &error);
    ASSERT_FALSE(csv.isEmpty()) << error.toStdString();
    const QList<QStringList> rows = OfficeSuite::ReadCsv(csv);
    ASSERT_GT(rows.size(), 4 + kLines);
    EXPECT_EQ(rows[2][0], QStringLiteral("Quay HP1"));
    EXPECT_EQ(rows[3][0], formula);
    EXPECT_EQ(rows[4 + kLines][7].toDouble(), 20.0 * kLines);
}
