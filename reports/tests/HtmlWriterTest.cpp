#include "core/base/Table.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "reports/HtmlFile.h"
#include "reports/HtmlTable.h"
#include "reports/HtmlTemplate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A template whose pieces show which placeholder went where: l, r, t, b are the four border
// placeholders of a cell. Style 13 comes first so that a search for style 3 must not stop in
// its label; style 7's label has no section of its own and borrows style 5's "[TABLE]".
const char* const kTemplate =
    "ignored ^TITLE^ [END]\n"
    "[HTML_BODY]<html><title>^TITLE^</title><body>^BODY^</body></html>[END]\n"
    "[13_other][TABLE]<T13>^BODY^</T13>[HEADER]<h13>^DATA^</h13>[DATA]<d13>^DATA^</d13>[END]\n"
    "[3_texts][TABLE]<TABLE w=\"^WIDTH^\"><tr><td>^TABLETITLE^</td></tr>^BODY^</TABLE>"
    "[HEADER]<TH l=\"^LEFT_SOLID^\" r=\"^RIGHT_SOLID^\" t=\"^TOP_SOLID^\" "
    "b=\"^BOTTOM_SOLID^\">^DATA^</TH>"
    "[DATA]<TD l=\"^LEFT_SOLID^\" r=\"^RIGHT_SOLID^\" t=\"^TOP_SOLID^\" "
    "b=\"^BOTTOM_SOLID^\">^DATA^</TD>"
    "[DATAHEADER1]<TD h=1>^DATA^</TD>[DATAHEADER2]<TD h=2>^DATA^</TD>[END]\n"
    "[7_borrowing]\n"
    "[5_pictures][TABLE]<TABLE w=\"^WIDTH^\">^BODY^</TABLE>[HEADER][DATA]"
    "<a href=\"^ADDRESS^\"><IMG src=\"^DATA^\"></a>[END]\n";

CHtmlTemplate TestTemplate(const char* text = kTemplate)
{
    CHtmlTemplate t;
    t.SetText(QString::fromUtf8(text));
    return t;
}

// A table of texts given row by row.
std::unique_ptr<CTable> Table(const std::vector<std::vector<const char*>>& rows)
{
    auto table = std::make_unique<CTable>(int(rows.size()), int(rows.front().size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            table->SetItem(int(r), int(c), QString::fromUtf8(rows[r][c]));
    return table;
}

QString Built(const CTable& table, int headerRows, int headerCols = 1)
{
    CHtmlTable html;
    EXPECT_EQ(html.SetTable(table, headerRows, {}), 1);
    html.m_nHeaderCols = headerCols;
    html.Build(TestTemplate());
    return html.Html();
}

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(HtmlTemplate, PiecesOfEachStyle)
{
    const CHtmlTemplate t = TestTemplate();
    CHtmlTablePieces p;
    ASSERT_TRUE(t.ReadTableStyle(3, p));
    EXPECT_EQ(p.m_szTablePiece,
              "<TABLE w=\"^WIDTH^\"><tr><td>^TABLETITLE^</td></tr>^BODY^</TABLE>");
    EXPECT_TRUE(p.m_szHeaderPiece.startsWith("<TH l="));
    EXPECT_TRUE(p.m_szDataPiece.startsWith("<TD l="));
    EXPECT_EQ(p.m_szDataHeader1Piece, "<TD h=1>^DATA^</TD>");
    EXPECT_EQ(p.m_szDataHeader2Piece, "<TD h=2>^DATA^</TD>");

    ASSERT_TRUE(t.ReadTableStyle(13, p));
    EXPECT_EQ(p.m_szTablePiece, "<T13>^BODY^</T13>");
    EXPECT_EQ(p.m_szDataPiece, "<d13>^DATA^</d13>");
    // Style 13 has no data-header pieces: those of style 3 stay.
    EXPECT_EQ(p.m_szDataHeader1Piece, "<TD h=1>^DATA^</TD>");

    // The first "[TABLE]" after the label, though it is style 5's.
    ASSERT_TRUE(t.ReadTableStyle(7, p));
    EXPECT_EQ(p.m_szTablePiece, "<TABLE w=\"^WIDTH^\">^BODY^</TABLE>");

    // An unknown style leaves the pieces as they were.
    EXPECT_FALSE(t.ReadTableStyle(4, p));
    EXPECT_EQ(p.m_szTablePiece, "<TABLE w=\"^WIDTH^\">^BODY^</TABLE>");
}

TEST(HtmlTemplate, SectionsWithoutTheirEnd)
{
    struct Case
    {
        const char* text;
        const char* page;
        bool hasPage;
        bool style3;
        const char* tablePiece;
    };
    const Case cases[] = {
        {"[HTML_BODY]<p>[END]", "<p>", true, false, ""},
        {"[HTML_BODY]<p>", "", true, false, ""},
        {"<p>[END]", "", false, false, ""},
        {"[3_x][TABLE]<T>^BODY^</T>[HEADER]<h>[DATA]<d>", "", false, true, ""},
        {"[3_x][TABLE]<T>^BODY^</T>[HEADER]<h>[DATA]<d>[END]", "", false, true, "<T>^BODY^</T>"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const CHtmlTemplate t = TestTemplate(k.text);
        EXPECT_EQ(t.HasPageSection(), k.hasPage);
        EXPECT_EQ(t.PageSection(), QString::fromUtf8(k.page));
        CHtmlTablePieces p;
        p.m_szTablePiece = "before";
        EXPECT_EQ(t.ReadTableStyle(3, p), k.style3);
        if (k.style3) {
            EXPECT_EQ(p.m_szTablePiece, QString::fromUtf8(k.tablePiece));
        }
    }
}

TEST(HtmlTable, TableOfTextsWithHeaderRow)
{
    const auto table = Table({{"Model", "Qty"}, {"VOA-224", "1"}, {"AW-28", "2"}});
    // Header cells count as row 0, data rows from 1: only row 0 draws its top line, only the
    // last column its right line; every cell its left and bottom line. The title row goes.
    // The header rows are the table's head, which a printed table repeats on every page.
    const QString expected =
        "<TABLE w=\"100%\"><THEAD>"
        "<TR><TH l=\"solid\" r=\"\" t=\"solid\" b=\"solid\">Model</TH>"
        "<TH l=\"solid\" r=\"solid\" t=\"solid\" b=\"solid\">Qty</TH></TR></THEAD><TBODY>"
        "<TR><TD h=1>VOA-224</TD><TD l=\"solid\" r=\"solid\" t=\"\" b=\"solid\">1</TD></TR>"
        "<TR><TD h=1>AW-28</TD><TD l=\"solid\" r=\"solid\" t=\"\" b=\"solid\">2</TD></TR>"
        "</TBODY></TABLE>";
    EXPECT_EQ(Built(*table, 1), expected);
}

TEST(HtmlTable, LeadingColumnsAndRowsWithoutHeader)
{
    const auto table = Table({{"a", "b", "c"}, {"d", "e", "f"}});
    // No header row: the first data row is row 0 and draws the top line.
    EXPECT_EQ(Built(*table, 0, 0), "<TABLE w=\"100%\">"
                                   "<TR><TD l=\"solid\" r=\"\" t=\"solid\" b=\"solid\">a</TD>"
                                   "<TD l=\"solid\" r=\"\" t=\"solid\" b=\"solid\">b</TD>"
                                   "<TD l=\"solid\" r=\"solid\" t=\"solid\" b=\"solid\">c</TD></TR>"
                                   "<TR><TD l=\"solid\" r=\"\" t=\"\" b=\"solid\">d</TD>"
                                   "<TD l=\"solid\" r=\"\" t=\"\" b=\"solid\">e</TD>"
                                   "<TD l=\"solid\" r=\"solid\" t=\"\" b=\"solid\">f</TD></TR>"
                                   "</TABLE>");
    EXPECT_EQ(Built(*table, 0, 2), "<TABLE w=\"100%\">"
                                   "<TR><TD h=1>a</TD><TD h=2>b</TD>"
                                   "<TD l=\"solid\" r=\"solid\" t=\"solid\" b=\"solid\">c</TD></TR>"
                                   "<TR><TD h=1>d</TD><TD h=2>e</TD>"
                                   "<TD l=\"solid\" r=\"solid\" t=\"\" b=\"solid\">f</TD></TR>"
                                   "</TABLE>");
}

TEST(HtmlTable, CellTextsShowAsWritten)
{
    struct Case
    {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Smith & Sons \"Ltd\"", "Smith &amp; Sons &quot;Ltd&quot;"},
        {"&nbsp;", "&amp;nbsp;"},
        {"", "&nbsp;"},
        {"none", "none"},
        {"Φ12.7*1.0", "Φ12.7*1.0"},
        {"^DATA^", "^DATA^"},
        // Characters XML cannot hold: controls, U+FFFE and U+FFFF.
        {"Quay\x01"
         " HP\x1f\xEF\xBF\xBE\xEF\xBF\xBF",
         "Quay HP"},
        {"\x02", "&nbsp;"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const auto table = Table({{k.text, "x"}});
        EXPECT_EQ(Built(*table, 0, 0),
                  QStringLiteral("<TABLE w=\"100%\"><TR><TD l=\"solid\" r=\"\" t=\"solid\" "
                                 "b=\"solid\">%1</TD><TD l=\"solid\" r=\"solid\" t=\"solid\" "
                                 "b=\"solid\">x</TD></TR></TABLE>")
                      .arg(QString::fromUtf8(k.written)));
    }
}

TEST(HtmlTable, AnAtSignKeepsEveryRow)
{
    InteractionRecorder user;
    const auto table = Table({{"Name:", "li@example.com"}, {"Job Title:", "Engineer"}});
    CHtmlTable html;
    EXPECT_EQ(html.SetTable(*table, 0, {}), 1);
    html.Build(TestTemplate());
    EXPECT_TRUE(html.Html().contains(">li@example.com</TD>"));
    EXPECT_TRUE(html.Html().contains(">Engineer</TD>"));
    EXPECT_EQ(user.messageTexts(), QStringList());
}

TEST(HtmlTable, CountsThatDisagree)
{
    InteractionRecorder user;
    const auto table = Table({{"a", "b"}, {"c", "d"}});
    CHtmlTable html;
    ASSERT_EQ(html.SetTable(*table, 1, {}), 1);
    // The cells of the first call stay: a second call has too many.
    EXPECT_EQ(html.SetTable(*table, 1, {}), 0);
    EXPECT_EQ(user.messageTexts(),
              QStringList{"Warning file's Header data count is not equal to table header size."});

    user.messages.clear();
    CHtmlTable manual;
    manual.m_nTableStyle = 3;
    manual.m_nRows = 2;
    manual.m_nCols = 2;
    manual.m_nHeaderRows = 1;
    manual.m_nWidth = 50;
    manual.m_arHeader = {"h1", "h2"};
    manual.m_arData = {"only one"};
    manual.Build(TestTemplate());
    EXPECT_EQ(user.messageTexts(), QStringList{"data is lack to fill all table ce;."});
    EXPECT_EQ(manual.Html(), "<TABLE w=\"50%\"><TR><TH l=\"solid\" r=\"\" t=\"solid\" "
                             "b=\"solid\">h1</TH><TH l=\"solid\" r=\"solid\" t=\"solid\" "
                             "b=\"solid\">h2</TH></TR></TABLE>");

    // Nothing expected, nothing given: no message, and the body is a blank.
    user.messages.clear();
    CHtmlTable empty;
    empty.m_nTableStyle = 3;
    empty.m_szTableTitle = "Title <1>";
    empty.Build(TestTemplate());
    EXPECT_EQ(user.messageTexts(), QStringList());
    EXPECT_EQ(empty.Html(), "<TABLE w=\"0%\"><tr><td>Title &lt;1&gt;</td></tr>&nbsp;</TABLE>");
}

TEST(HtmlTable, PictureCells)
{
    struct Case
    {
        const char* link;
        const char* html;
    };
    const Case cases[] = {
        {"", "<TABLE w=\"50%\"><TR><TD><IMG src=\"image/System0.bmp\"></TD></TR></TABLE>"},
        {"none", "<TABLE w=\"50%\"><TR><TD><IMG src=\"image/System0.bmp\"></TD></TR></TABLE>"},
        {"big.htm?a=1&b=2", "<TABLE w=\"50%\"><TR><TD><a href=\"big.htm?a=1&amp;b=2\"><IMG "
                            "src=\"image/System0.bmp\"></a></TD></TR></TABLE>"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.link);
        CHtmlTable html;
        html.m_nTableStyle = 5;
        html.m_nRows = 1;
        html.m_nCols = 1;
        html.m_nWidth = 50;
        html.m_arLinks << QString::fromUtf8(k.link);
        html.m_arData << "image/System0.bmp";
        html.Build(TestTemplate());
        EXPECT_EQ(html.Html(), QString::fromUtf8(k.html));
    }
}

class HtmlPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(folder.path()).mkpath("style");
        WriteTemplate("style/Html.dat", kTemplate);
    }
    void WriteTemplate(const char* name, const char* text)
    {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void WriteTable(CHtmlFile& page)
    {
        const auto table = Table({{"No", "Length"}, {"(1)", "3.0m"}});
        CHtmlTable html;
        html.SetTable(*table, 1, {});
        html.Write(page);
    }

    TempProgramFolder folder;
    InteractionRecorder user;
};

TEST_F(HtmlPage, HeadParagraphsTablesAndClose)
{
    const QString path = folder.file("result.htm");
    CHtmlFile page(folder.file("style/Html.dat"));
    ASSERT_EQ(page.Open(path, QString()), 1);
    // An empty title is a blank; text after ^BODY^ stays where it stood, before the content.
    EXPECT_EQ(page.Head(), "<html><title>&nbsp;</title><body></body>");
    page.WriteText("", 1, "center");
    page.WriteTitle("1.Project <Parameter>", 4, "left");
    WriteTable(page);
    EXPECT_EQ(page.Close(), 1);
    EXPECT_EQ(ReadFile(path),
              "<html><title>&nbsp;</title><body></body>"
              "\n<p align=\"center\"><font face=\"Arial, Helvetica, sans-serif\" size=\"1\" "
              "color=\"#000000\">&nbsp;</font></p>"
              "<TABLE w=\"100%\"><THEAD><TR class=\"title\"><TD colspan=\"2\">"
              "\n<p align=\"left\"><b><font face=\"Arial, Helvetica, sans-serif\" size=\"4\" "
              "color=\"#808080\">1.Project &lt;Parameter&gt;</font></b></p></TD></TR>"
              "<TR><TH l=\"solid\" r=\"\" t=\"solid\" b=\"solid\">No</TH>"
              "<TH l=\"solid\" r=\"solid\" t=\"solid\" b=\"solid\">Length</TH></TR></THEAD>"
              "<TBODY><TR><TD h=1>(1)</TD><TD l=\"solid\" r=\"solid\" t=\"\" "
              "b=\"solid\">3.0m</TD></TR></TBODY></TABLE></html>");
    EXPECT_EQ(user.messageTexts(), QStringList());
}

// A printed title never stands alone at a page's foot: the titles just before a table open
// its head, which keeps them with its first rows and repeats them with its header rows.
TEST_F(HtmlPage, TitlesLeadTheTableThatFollowsThem)
{
    const QString title = "\n<p align=\"left\"><b><font face=\"Arial, Helvetica, sans-serif\" "
                          "size=\"2\" color=\"#808080\">%1</font></b></p>";
    const QString header = "<TR><TH l=\"solid\" r=\"\" t=\"solid\" b=\"solid\">No</TH>"
                           "<TH l=\"solid\" r=\"solid\" t=\"solid\" b=\"solid\">Length</TH></TR>";
    const QString data = "<TR><TD h=1>(1)</TD><TD l=\"solid\" r=\"solid\" t=\"\" "
                         "b=\"solid\">3.0m</TD></TR>";
    const QString picture = "<TR><TD><IMG src=\"image/System0.png\"></TD></TR>";
    struct Case
    {
        const char* what;
        std::function<void(CHtmlFile&)> write;
        QString body;
    } cases[] = {
        {"two titles and a table of texts",
         [&](CHtmlFile& page) {
             page.WriteTitle("3.North", 2, "left");
             page.WriteTitle("3.1 Pipes", 2, "left");
             WriteTable(page);
         },
         "<TABLE w=\"100%\"><THEAD><TR class=\"title\"><TD colspan=\"2\">" + title.arg("3.North") +
             title.arg("3.1 Pipes") + "</TD></TR>" + header + "</THEAD><TBODY>" + data +
             "</TBODY></TABLE>"},
        {"a title and a picture",
         [&](CHtmlFile& page) {
             page.WriteTitle("3.4 Drawing", 2, "left");
             CHtmlTable html;
             html.m_nTableStyle = 5;
             html.m_nRows = html.m_nCols = 1;
             html.m_nWidth = 50;
             html.m_arLinks << QString();
             html.m_arData << "image/System0.png";
             html.Build(page.Template());
             html.Write(page);
         },
         "<TABLE w=\"50%\"><THEAD><TR class=\"title\"><TD colspan=\"1\">" +
             title.arg("3.4 Drawing") + "</TD></TR></THEAD><TBODY>" + picture + "</TBODY></TABLE>"},
        {"a title and its text, then a table",
         [&](CHtmlFile& page) {
             page.WriteTitle("3.5 Wiring", 2, "left");
             page.WriteText("missing", 2, "left");
             WriteTable(page);
         },
         "<TABLE width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><THEAD><TR "
         "class=\"title\"><TD>" +
             title.arg("3.5 Wiring") +
             "</TD></TR></THEAD><TBODY><TR><TD>\n<p align=\"left\"><font face=\"Arial, "
             "Helvetica, sans-serif\" size=\"2\" color=\"#000000\">missing</font></p>"
             "</TD></TR></TBODY></TABLE><TABLE w=\"100%\"><THEAD>" +
             header + "</THEAD><TBODY>" + data + "</TBODY></TABLE>"},
        {"a title of a table the template cannot make",
         [&](CHtmlFile& page) {
             page.WriteTitle("Nothing", 2, "left");
             CHtmlTable html;
             html.m_nTableStyle = 9;
             html.Write(page);
         },
         title.arg("Nothing")},
        {"a title last", [&](CHtmlFile& page) { page.WriteTitle("End", 2, "left"); },
         title.arg("End")},
    };
    for (const Case& c : cases) {
        const QString path = folder.file("result.htm");
        CHtmlFile page(folder.file("style/Html.dat"));
        ASSERT_EQ(page.Open(path, "Tower"), 1);
        c.write(page);
        ASSERT_EQ(page.Close(), 1);
        EXPECT_EQ(ReadFile(path), "<html><title>Tower</title><body></body>" + c.body + "</html>")
            << c.what;
    }
    EXPECT_EQ(user.messageTexts(), QStringList());
}

TEST_F(HtmlPage, TemplateOfTheLanguage)
{
    EXPECT_EQ(CHtmlTemplate::PathFor("Chinese"), folder.file("style/Html.dat"));
    WriteTemplate("style/Html_Chinese.dat", "[HTML_BODY]zh[END]");
    EXPECT_EQ(CHtmlTemplate::PathFor("Chinese"), folder.file("style/Html_Chinese.dat"));
    EXPECT_EQ(CHtmlTemplate::PathFor("English"), folder.file("style/Html.dat"));
}

TEST_F(HtmlPage, MissingTemplateIsToldOnce)
{
    const QString missing = folder.file("style/Gone.dat");
    CHtmlFile page(missing);
    ASSERT_EQ(page.Open(folder.file("result.htm"), "T"), 1);
    for (int i = 0; i < 3; ++i)
        WriteTable(page);
    page.WriteText("still written", 2, "left");
    EXPECT_EQ(page.Close(), 1);
    EXPECT_EQ(user.messageTexts(), QStringList{"Can't Open " + missing + " File!"});
    const QString written = ReadFile(folder.file("result.htm"));
    EXPECT_TRUE(written.contains("still written"));
    EXPECT_FALSE(written.contains("TABLE"));
}

TEST_F(HtmlPage, PageSectionWithoutItsMarker)
{
    WriteTemplate("style/Html.dat", "0123456789<html>^TITLE^[END][3_x][TABLE]^BODY^[END]");
    CHtmlFile page(folder.file("style/Html.dat"));
    ASSERT_EQ(page.Open(folder.file("result.htm"), "T"), 1);
    EXPECT_EQ(page.Head(), "");
    EXPECT_EQ(page.Close(), 1);
    EXPECT_EQ(user.messageTexts(), QStringList{"The template " + folder.file("style/Html.dat") +
                                               " has no page section ([HTML_BODY])."});
}

TEST_F(HtmlPage, FailedPageLeavesTheOldFile)
{
    const QString path = folder.file("result.htm");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    {
        CHtmlFile page(folder.file("style/Html.dat"));
        ASSERT_EQ(page.Open(path, "new"), 1);
        page.WriteText("half-way", 2, "left");
        EXPECT_EQ(ReadFile(path), "old report");
        // Not closed: the new page is dropped.
    }
    EXPECT_EQ(ReadFile(path), "old report");
    EXPECT_EQ(QDir(folder.path()).entryList({"result.htm*"}, QDir::Files),
              QStringList{"result.htm"});

    CHtmlFile elsewhere(folder.file("style/Html.dat"));
    EXPECT_EQ(elsewhere.Open(folder.file("no/such/folder/result.htm"), "new"), 0);
    elsewhere.WriteText("lost", 2, "left");
    EXPECT_EQ(elsewhere.Close(), 0);

    CHtmlFile page(folder.file("style/Html.dat"));
    ASSERT_EQ(page.Open(path, "new"), 1);
    EXPECT_EQ(page.Close(), 1);
    EXPECT_EQ(ReadFile(path), "<html><title>new</title><body></body></html>");
}

// The report of every language as the program folder's templates write it: a data cell of one
// word of Latin letters, digits and signs (a model, a size, a dimension, a power supply) kept
// on its line, where a browser would break a model after its hyphen; a word longer than any
// label without a digit free to break where its column cannot hold it, so that its table keeps
// to the page; only a run of letters longer than a column holds free to break anywhere, which
// lets a browser narrow its column; in a column of names a user typed, any word longer than
// ten characters free to break anywhere, whatever it holds (a name such as
// "Raum-1234567890-Nord" is no model), with its width on one line for a printed table of many
// columns to give it first, and shorter ones whole; headings and texts wrapping between their
// words and within a word too long for the page; Korean words kept whole too, where Korean would
// break between any two syllables.
TEST(HtmlStyles, WordsAndModelsStayWhole)
{
    TempProgramFolder folder;
    const QStringList styles =
        QDir(BuiltProgramDir() + QStringLiteral("/style")).entryList({"Html*.dat"}, QDir::Files);
    ASSERT_TRUE(styles.contains(QStringLiteral("Html.dat")));
    ASSERT_TRUE(styles.contains(QStringLiteral("Html_Korean.dat")));
    for (const QString& name : styles) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("style/") + name));
        CHtmlTemplate style;
        ASSERT_TRUE(style.Read(folder.file(QStringLiteral("style/") + name)));
        if (name == QLatin1String("Html_Korean.dat")) {
            static const QRegularExpression cellRule(QStringLiteral("td, th \\{[^}]*\\}"));
            const QString rule = cellRule.match(style.PageSection()).captured();
            EXPECT_TRUE(rule.contains(QStringLiteral("word-break: keep-all"))) << qPrintable(rule);
        }
        static const QRegularExpression paragraphRule(QStringLiteral("\\np \\{[^}]*\\}"));
        EXPECT_TRUE(paragraphRule.match(style.PageSection())
                        .captured()
                        .contains(QStringLiteral("overflow-wrap: anywhere")));
        static const QRegularExpression manyColumnsRule(
            QStringLiteral("@media print \\{[^{]*:nth-last-child\\(n\\+10\\)[^{]*\\{[^}]*\\}"));
        EXPECT_TRUE(manyColumnsRule.match(style.PageSection())
                        .captured()
                        .contains(QStringLiteral("width: var(--name-width, auto)")));

        enum Wrap
        {
            Free,
            Whole,
            BreakWord,
            Anywhere,
            Name // anywhere, given its width first in a printed table of many columns
        };
        struct Case
        {
            const char* text;
            Wrap wrap;   // in a column of other texts
            Wrap asName; // in a column of names
            // A name's width on one line in ems, by the advances in the fonts' own tables:
            // Liberation Sans's (2048 units an em), Noto Sans CJK's (1000).
            const char* nameWidth = nullptr;
        } cases[] = {
            {"AC-71", Whole, Whole},
            {"220-240/1/50", Whole, Name},
            {"940*1615*760", Whole, Name},
            {"Φ15.88*1.0", Whole, Whole},
            {"3.43", Whole, Whole},
            {"N/A", Whole, Whole},
            {"Außengerät", Whole, Whole},
            {"Konferenzen", Whole, Name, "5.7em"},
            {"Raum 1234567890A", Free, Name},
            {"Besprechungszimmer", BreakWord, Name, "9.7em"},
            {"Besprechungszimmernorden", BreakWord, Name},
            {"Trainingandconferenceroomofthenorthwings", Anywhere, Name, "19.6em"},
            {"Raum Geschäftsführungsbesprechung", Anywhere, Name},
            {"Raum Geschäftsführungszimmer", BreakWord, Name},
            {"Raum-1234567890-Nord", Whole, Name},
            {"Besprechungszimmer-Geschäftsführung-2.OG", Whole, Name},
            {"Переговорная-комната-2-этаж", Whole, Name},
            {"Переговорнаякомнатадляделегаций-2", Whole, Name},
            {"실내기", Free, Free},
            {"해당없음", Free, Free},
            {"서울본사대회의실영업본부", Free, Name, "11.1em"},
            {"실외기 AC-280", Free, Free},
            {"Meeting room", Free, Free},
            {"", Free, Free},
        };
        std::vector<const char*> row;
        for (const Case& k : cases)
            row.push_back(k.text);
        const auto table = Table({row, row});
        for (const bool names : {false, true}) {
            SCOPED_TRACE(names ? "room names" : "other texts");
            CHtmlTable html;
            QList<int> nameColumns;
            for (int column = 0; names && column < int(std::size(cases)); ++column)
                nameColumns << column;
            ASSERT_EQ(html.SetTable(*table, 1, nameColumns), 1);
            html.Build(style);
            static const QRegularExpression cell(
                QStringLiteral("<T([DH])[^>]*style=\"([^\"]*)\"[^>]*>(.*?)</T\\1>"));
            int seen = 0;
            for (const auto& m : cell.globalMatch(html.Html())) {
                const Case& k = cases[seen++ % std::size(cases)];
                SCOPED_TRACE(k.text);
                const Wrap wrap =
                    m.captured(1) == QLatin1String("H") ? Free : (names ? k.asName : k.wrap);
                EXPECT_EQ(m.captured(2).contains(QStringLiteral("white-space: nowrap")),
                          wrap == Whole);
                EXPECT_EQ(m.captured(2).contains(QStringLiteral("overflow-wrap: break-word")),
                          wrap == BreakWord);
                EXPECT_EQ(m.captured(2).contains(QStringLiteral("overflow-wrap: anywhere; ")),
                          wrap == Anywhere || wrap == Name);
                EXPECT_EQ(m.captured(2).contains(
                              QStringLiteral("overflow-wrap: anywhere; --name-width: ")),
                          wrap == Name);
                if (wrap == Name && k.nameWidth) {
                    EXPECT_TRUE(m.captured(2).contains(
                        QStringLiteral("--name-width: %1; ").arg(QLatin1String(k.nameWidth))))
                        << m.captured(2).toStdString();
                }
            }
            EXPECT_EQ(seen, 2 * int(std::size(cases))) << "header and data cells";
        }
    }
}
