#include "core/base/ResultsFolder.h"
#include "core/base/Table.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/OfficeSuite.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "diagrams/piping/Material.h"
#include "diagrams/piping/PipingCalculation.h"
#include "load/Room.h"
#include "platform/office/OfficePackage.h"
#include "project/Floor.h"
#include "project/Project.h"
#include "reports/CapacityTable.h"
#include "reports/EconomicsReport.h"
#include "reports/ReportParts.h"
#include "reports/ReportTables.h"
#include "reports/WordReport.h"
#include "reports/testing/SampleProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The pages' sizes of a PDF as LibreOffice writes it (page objects uncompressed), in points.
QList<QSizeF> PageSizes(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    QList<QSizeF> sizes;
    for (const auto& m : box.globalMatch(QString::fromLatin1(file.readAll())))
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return sizes;
}

// A line of the PDF's text holding the cells in this order, blanks between them.
bool HasRow(const QString& text, const QStringList& cells)
{
    QStringList escaped;
    for (const QString& cell : cells)
        escaped << QRegularExpression::escape(cell);
    return text.contains(QRegularExpression(QStringLiteral("(^|\\s)") +
                                                escaped.join(QStringLiteral("\\s+")) +
                                                QStringLiteral("(\\s|$)"),
                                            QRegularExpression::MultilineOption));
}

// A word of a printed text whole: between blanks or the text's ends.
bool Whole(const QString& text, const QString& word)
{
    return text.contains(QRegularExpression(
        QStringLiteral("(^|\\s)") + QRegularExpression::escape(word) + QStringLiteral("(\\s|$)")));
}

class SampleDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString reason = OfficeSuite::Reason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        for (const char* name : {"Product.mdb", "result/Calculate And Selection Result.dotx",
                                 "result/Capacity Table.dotx", "result/Economics Analysis.dotx"})
            ASSERT_TRUE(folder.copyFromBuild(QLatin1String(name))) << name;
        catalogue = std::make_unique<SampleCatalogue>();
        ASSERT_TRUE(catalogue->ok());
    }

    QString Pdf(const QString& document)
    {
        QString error;
        const QString pdf =
            OfficeSuite::Convert(document, QStringLiteral("pdf"), out.path(), &error);
        EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
        return pdf;
    }

    // The same for several documents in one start of the office suite.
    QStringList Pdfs(const QStringList& documents)
    {
        QString error;
        const QStringList pdfs =
            OfficeSuite::Convert(documents, QStringLiteral("pdf"), out.path(), &error);
        EXPECT_EQ(pdfs.size(), documents.size()) << error.toStdString();
        return pdfs;
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    QTemporaryDir out;
    std::unique_ptr<SampleCatalogue> catalogue;
};

} // namespace

TEST_F(SampleDocuments, TheWordReportAsAnOfficeSuiteShowsIt)
{
    CProject project;
    BuildSampleProject(project);
    ASSERT_EQ(CalculateSampleProject(project), 3) << user.messageTexts().join('\n').toStdString();
    // The first system's drawing as the piping page leaves it: the metafile and its bitmap.
    const CUnitSystem& first = *project.UnitSystems().front();
    const QString drawing = CPipingCalculation::ImagePath(first);
    QFile(drawing).open(QIODevice::WriteOnly);
    QImage bitmap(1600, 700, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    ASSERT_TRUE(bitmap.save(drawing.left(drawing.size() - 4) + QStringLiteral(".bmp")));

    CControllerCatalogue controllers;
    const QString report = ExportWordReport(project, controllers);
    ASSERT_FALSE(report.isEmpty()) << user.messageTexts().join('\n').toStdString();
    const QString pdf = Pdf(report);
    const QString text = OfficeSuite::PdfText(pdf);
    for (const QString& expected :
         {QStringLiteral("Calculate And Selection Result"), QStringLiteral("Project Name:"),
          project.m_szProjectName, QStringLiteral("2.Material List"),
          QStringLiteral("3.") + first.m_szSystemName, QStringLiteral("3.2 Specifications"),
          QStringLiteral("3.3 Pipe And Refrigerant Distributors"),
          QStringLiteral("5.5 Optional controller"),
          QStringLiteral("ATH: Available total heating capacity")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();

    // Texts with hyphens and slashes, as the tables hold them: exactly those characters, in the
    // document's own text and as the office suite reads it, with nothing invisible between them.
    OfficePackage package;
    QString error;
    ASSERT_TRUE(package.load(report, &error)) << error.toStdString();
    const QByteArray xml = package.part(QStringLiteral("word/document.xml"));
    const QStringList texts = OfficeSuite::XmlTexts(xml);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_FALSE(QString::fromUtf8(xml).contains(OfficeSuite::Invisible()));
    EXPECT_FALSE(text.contains(OfficeSuite::Invisible()));
    for (const QString& word : {QStringLiteral("220-240/1/50"), QStringLiteral("m^3/h")}) {
        EXPECT_TRUE(texts.contains(word)) << word.toStdString();
        EXPECT_TRUE(Whole(text, word)) << word.toStdString();
    }

    // Every system's bill of quantities line by line: model, quantity, and its pipes by size
    // and length.
    for (const auto& system : project.UnitSystems()) {
        CMaterial material(system.get());
        material.BuildFromSystem();
        ASSERT_FALSE(material.m_UnitAr.empty());
        for (const auto& line : material.m_UnitAr)
            EXPECT_TRUE(HasRow(text, {line->m_szModel, QString::number(line->m_nCount)}))
                << line->m_szModel.toStdString();
        for (const auto& pipe : material.m_PipeAr) {
            if (pipe->m_dbLength > 0) {
                EXPECT_TRUE(HasRow(
                    text, {ReportPipeSize(pipe->m_szSize), ReportLength(pipe->m_dbLength, 0)}))
                    << pipe->m_szSize.toStdString();
            }
        }
    }
    // Portrait pages with landscape ones between them, for the wide table and the drawing.
    const QList<QSizeF> pages = PageSizes(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_LT(pages.front().width(), pages.front().height());
    EXPECT_TRUE(std::any_of(pages.begin(), pages.end(),
                            [](const QSizeF& page) { return page.width() > page.height(); }));
}

namespace {

// The program's language while it lives.
class LanguageInUse
{
public:
    explicit LanguageInUse(const QString& name) : m_language(name) { g_pLanguage = &m_language; }
    ~LanguageInUse() { g_pLanguage = nullptr; }
    bool loaded() { return m_language.LoadTranslations() == 1; }

private:
    CLanguage m_language;
};

} // namespace

// The sample office with a fourth system on a combined outdoor unit, whose specifications
// table is too wide for a landscape page at the table's usual text size, in each language
// written with blanks between its words, and in English with Cyrillic room names: every word
// of the system chapters' tables (a heading, a name, a number, a model, a size, a dimension)
// stays whole on one line, every row on one page, and the report ends on a page that holds
// something. Chinese and Korean lines may break between any two characters.
TEST_F(SampleDocuments, TheWordReportBreaksNoWordNorRowAndEndsWithoutABlankPage)
{
    ASSERT_TRUE(folder.copyWholeBuild()); // with the controllers' pictures
    struct Case
    {
        QString language;
        QStringList rooms; // the names the rooms are given in turn, if any
    };
    std::vector<Case> cases = {
        {QStringLiteral("English"),
         {QStringLiteral("Общежитие"), QStringLiteral("Служебное помещение")}}};
    for (const QString& language : LoadOfferedLanguages())
        if (language != QLatin1String("Chinese") && language != QLatin1String("Korean"))
            cases.push_back({language, {}});
    ASSERT_EQ(cases.size(), 10u);

    // Each report with the words of its tables' rows, row by row.
    struct Report
    {
        std::string what;
        QString docx;
        std::vector<QStringList> rows;
    };
    std::vector<Report> reports;
    for (const Case& c : cases) {
        Report& report = reports.emplace_back();
        report.what = (c.language + u' ' + c.rooms.join(u',')).toStdString();
        SCOPED_TRACE(report.what);
        LanguageInUse language(c.language);
        ASSERT_TRUE(language.loaded());
        CProject project;
        BuildSampleProject(project);
        AddCombinedSystem(project);
        qsizetype named = 0;
        for (const auto& floor : project.Floors())
            for (const auto& room : floor->Rooms())
                if (!c.rooms.isEmpty())
                    room->m_szRoomName = c.rooms[named++ % c.rooms.size()];
        ASSERT_EQ(CalculateSampleProject(project), 4)
            << user.messageTexts().join('\n').toStdString();
        // A central controller chosen: the report ends with the controllers' pictures.
        CControllerCatalogue controllers;
        LoadControllerCatalogue(controllers);
        ASSERT_FALSE(controllers.m_CentrAr.isEmpty());
        controllers.m_CentrAr[0].m_bSelect = 1;
        controllers.m_CentrAr[0].m_nNum = 1;
        report.docx = ExportWordReport(project, controllers);
        ASSERT_FALSE(report.docx.isEmpty()) << user.messageTexts().join('\n').toStdString();
        for (const auto& system : project.UnitSystems()) {
            std::vector<std::unique_ptr<CTable>> tables;
            tables.push_back(SystemMaterialTable(project, *system));
            tables.push_back(SpecificationsTable(project, *system, SpecHeader::Document).table);
            tables.push_back(PipeTable(project, *system, QStringLiteral(",")));
            for (const auto& table : tables)
                for (int row = 0; row < table->GetRowCount(); ++row) {
                    QStringList words;
                    for (int column = 0; column < table->GetColumnCount(); ++column)
                        words << table->GetItem(row, column)
                                     .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
                    report.rows.push_back(words);
                }
        }
    }

    // One start of the office suite for all of them.
    QStringList documents;
    for (const Report& report : reports)
        documents << report.docx;
    const QStringList pdfs = Pdfs(documents);
    ASSERT_EQ(pdfs.size(), documents.size());
    for (size_t r = 0; r < reports.size(); ++r) {
        const Report& report = reports[r];
        SCOPED_TRACE(report.what);
        const QString& pdf = pdfs[qsizetype(r)];
        if (const QString keep = qEnvironmentVariable("VANTRO_KEEP_DOCUMENTS"); !keep.isEmpty())
            QFile::copy(pdf, QDir(keep).filePath(QFileInfo(report.docx).baseName() +
                                                 QStringLiteral("-combined-%1.pdf").arg(r)));
        QStringList pages = OfficeSuite::PdfText(pdf).split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast(); // pdftotext ends every page with a form feed
        ASSERT_GT(pages.size(), 4);
        // Every page shows something: text, or a picture where it has none.
        for (int page = 1; page <= pages.size(); ++page) {
            if (!pages[page - 1].trimmed().isEmpty())
                continue;
            const QString png = out.filePath(QStringLiteral("page-%1-%2.png").arg(r).arg(page));
            ASSERT_TRUE(OfficeSuite::RenderPage(pdf, page, png, 20));
            const QImage image(png);
            bool shown = false;
            for (int y = 0; y < image.height() && !shown; ++y)
                for (int x = 0; x < image.width() && !shown; ++x)
                    shown = qGray(image.pixel(x, y)) < 200;
            EXPECT_TRUE(shown) << "page " << page << " of " << pages.size() << " is blank";
        }

        const QString all = pages.join(u'\n');
        int checked = 0;
        for (const QStringList& words : report.rows) {
            for (const QString& word : words) {
                EXPECT_TRUE(Whole(all, word)) << "broken: " << word.toStdString();
                ++checked;
            }
            EXPECT_TRUE(std::any_of(pages.begin(), pages.end(),
                                    [&](const QString& page) {
                                        return std::all_of(
                                            words.begin(), words.end(),
                                            [&](const QString& word) { return Whole(page, word); });
                                    }))
                << "split across pages: " << words.join(' ').toStdString();
        }
        EXPECT_GT(checked, 500);
    }
}

TEST_F(SampleDocuments, TheCapacityTablesAsAnOfficeSuiteShowsThem)
{
    const CapacityTable cooling = ReadCapacityTable(QStringLiteral("VMA-224_C"));
    ASSERT_TRUE(cooling.found);
    const QString tables = ExportCapacityTables({"VMA-224_C", "VMA-224_H"});
    ASSERT_FALSE(tables.isEmpty()) << user.messageTexts().join('\n').toStdString();
    const QString text = OfficeSuite::PdfText(Pdf(tables));
    EXPECT_TRUE(text.contains(QStringLiteral("VMA-224_C")));
    EXPECT_TRUE(text.contains(QStringLiteral("VMA-224_H")));
    // The headings the dialog shows, wrapped in their columns word by word, not the tables'
    // own column names.
    ASSERT_EQ(cooling.fields.mid(0, 3), (QStringList{"pre", "DB", "14TC"}));
    for (const QString& field : cooling.fields) {
        EXPECT_FALSE(Whole(text, field)) << field.toStdString();
        for (const QString& word : CapacityHeading(field).split(u' '))
            EXPECT_TRUE(Whole(text, word)) << word.toStdString() << '\n'
                                           << text.left(1200).toStdString();
    }
    EXPECT_TRUE(HasRow(text, cooling.records.front().mid(0, 4)));
    EXPECT_TRUE(HasRow(text, cooling.records.back().mid(0, 4)));
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

// The widest delivered tables, an outdoor module's, in languages of long words and in Hangul,
// which an office suite otherwise breaks between syllables: every word of the headings and the
// figures stays whole, each table too wide for the page printed in parts that begin with the
// key columns, so that every record's figures stand on lines led by its key values.
TEST_F(SampleDocuments, TheWidestCapacityTablesPrintEveryWordWholeInPartsRepeatingTheirKeys)
{
    const QStringList entries = {"VMA-615_C", "VMA-615_H"};
    struct Printout
    {
        QString language, docx;
        std::vector<QStringList> headings; // of each entry's table
    };
    std::vector<Printout> printouts;
    QStringList documents;
    for (const char* name : {"English", "German", "Russian", "Korean"}) {
        Printout& printout = printouts.emplace_back();
        printout.language = QLatin1String(name);
        LanguageInUse language(printout.language);
        ASSERT_TRUE(language.loaded()) << name;
        printout.docx = ExportCapacityTables(entries);
        ASSERT_FALSE(printout.docx.isEmpty()) << user.messageTexts().join('\n').toStdString();
        documents << printout.docx;
        for (const QString& entry : entries) {
            QStringList headings;
            for (const QString& field : ReadCapacityTable(entry).fields)
                headings << CapacityHeading(field);
            printout.headings.push_back(headings);
        }
    }
    const QStringList pdfs = Pdfs(documents);
    ASSERT_EQ(pdfs.size(), documents.size());

    for (size_t p = 0; p < printouts.size(); ++p) {
        const Printout& printout = printouts[p];
        SCOPED_TRACE(printout.language.toStdString());
        const QString all = OfficeSuite::PdfText(pdfs[qsizetype(p)]);
        for (qsizetype e = 0; e < entries.size(); ++e) {
            SCOPED_TRACE(entries[e].toStdString());
            // The table's own pages: from its heading to the next one.
            const qsizetype from = all.indexOf(entries[e]);
            ASSERT_GE(from, 0);
            const QString text =
                all.mid(from, e + 1 < entries.size() ? all.indexOf(entries[e + 1]) - from : -1);
            const CapacityTable table = ReadCapacityTable(entries[e]);
            ASSERT_GE(table.fields.size(), 12);
            for (const QString& heading : printout.headings[size_t(e)])
                for (const QString& word : heading.split(u' '))
                    EXPECT_TRUE(Whole(text, word)) << "broken: " << word.toStdString();
            const WordTable::ColumnGroups groups = CapacityColumnGroups(table.fields);
            ASSERT_GE(groups.keyColumns, 2);
            for (const QStringList& record : table.records) {
                QStringList keys;
                for (const QString& key : record.mid(0, groups.keyColumns))
                    keys << QRegularExpression::escape(key);
                const QString led =
                    QStringLiteral("^[ \\t]*") + keys.join(QStringLiteral("[ \\t]+"));
                // The cooling table, the widest, is printed in parts: the record's keys lead
                // more than one line.
                if (entries[e].endsWith(QLatin1String("_C")))
                    EXPECT_GT(text.count(QRegularExpression(led + QStringLiteral("[ \\t]"),
                                                            QRegularExpression::MultilineOption)),
                              1)
                        << record.join(' ').toStdString();
                qsizetype column = groups.keyColumns;
                for (const int size : groups.sizes) {
                    QStringList figures;
                    for (const QString& figure : record.mid(column, size))
                        figures << QRegularExpression::escape(figure);
                    column += size;
                    const QRegularExpression line(led + QStringLiteral("([ \\t]+\\S+)*?[ \\t]+") +
                                                      figures.join(QStringLiteral("[ \\t]+")) +
                                                      QStringLiteral("([ \\t]|$)"),
                                                  QRegularExpression::MultilineOption);
                    EXPECT_TRUE(text.contains(line)) << record.join(' ').toStdString();
                }
            }
        }
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

TEST_F(SampleDocuments, TheEconomicsAnalysisAsAnOfficeSuiteShowsIt)
{
    CProject project;
    BuildSampleProject(project);
    ASSERT_GE(project.UnitSystems().size(), 2u);
    CUnitSystem& first = *project.UnitSystems()[0];
    first.m_szAnnualEnergy = QStringLiteral("1234.5");
    first.m_szAnnualCoolLoad = QStringLiteral("2800000"); // Wh
    first.m_szAnnualHeatLoad = QStringLiteral("1150060");
    first.m_szAnnualCost = QStringLiteral("864");
    CUnitSystem& second = *project.UnitSystems()[1];
    second.m_szAnnualFailure = QStringLiteral("The EER must be a number above 0.");

    const QString document = ExportEconomicsDocument(project);
    ASSERT_FALSE(document.isEmpty()) << user.messageTexts().join('\n').toStdString();
    const QString pdf = Pdf(document);
    if (const QString keep = qEnvironmentVariable("VANTRO_KEEP_DOCUMENTS"); !keep.isEmpty())
        QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("economics.pdf")));
    const QString text = OfficeSuite::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Economics Analysis")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.") + first.m_szSystemName + u':'));
    EXPECT_TRUE(text.contains(QStringLiteral("The EER must be a number above 0.")));
    // The system's figures, and the project's, which are the same here: Wh shown as kWh.
    for (const QStringList& row : {QStringList{"Electricity used (kWh)", "1234.5"},
                                   {"Cooling load met (kWh)", "2800.0"},
                                   {"Heating load met (kWh)", "1150.1"},
                                   {"Electricity cost", "864"}})
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("%1\\s+%2")
                                                    .arg(QRegularExpression::escape(row[0]),
                                                         QRegularExpression::escape(row[1])))),
                  2)
            << row.join(' ').toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Project total")));
    EXPECT_EQ(text.count(u'\f'), 1) << "one page, which pdftotext ends with a form feed";
    const QList<QSizeF> pages = PageSizes(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_LT(pages.front().width(), pages.front().height());
    EXPECT_EQ(user.opened, QStringList{ShownPath(document)});
}
