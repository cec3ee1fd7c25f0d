/*
 * Loads a Word template and writes documents from it. Loading checks the main part, the required
 * paragraph styles and that the body has a table, and keeps the package, the style ids, the fonts
 * and the last table's text. Writing hands a copy of the package to a builder, which reads page
 * and table properties from the template and inserts the blocks in order before the body's closing
 * section properties. Tables are measured with the template's fonts, split into parts where they
 * have column groups, and given widths and a text size. Saving comes last, after a successful
 * build.
 */
#include "platform/office/DocxTemplate.h"

#include "platform/office/ColumnParts.h"
#include "platform/office/OoxmlParts.h"
#include "platform/office/PrintedWidth.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// A template and a document differ in the content type of their main part. load accepts both;
// write registers the document type, so that Word opens the result as an ordinary document.
constexpr const char* kTemplateMain =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
constexpr const char* kDocumentMain =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr const char* kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kDrawingNs =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kMainDrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kPictureNs = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr const char* kImageRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
// An inch is 914400 EMU and 72 points, so a picture 100 points wide measures 1270000 EMU.
constexpr long kEmuPerPoint = 12700;
constexpr int kTwipsPerPoint = 20;

// Body-level tables of a document.
std::vector<pugi::xml_node> BodyTables(pugi::xml_node body)
{
    // Only direct children count: a table nested in a cell is left out, so the first and the last
    // table mean the same in load and in build.
    std::vector<pugi::xml_node> tables;
    for (pugi::xml_node child : body.children("w:tbl"))
        tables.push_back(child);
    return tables;
}

// The cell's own paragraphs joined by line feeds. Word may split one phrase over several runs, so
// all w:t texts of a paragraph are put together. An empty paragraph still counts as a line: "Unit"
// and an empty one give "Unit\n".
QString CellText(pugi::xml_node cell)
{
    QStringList paragraphs;
    for (pugi::xml_node p : cell.children("w:p")) {
        QString text;
        for (pugi::xpath_node t : p.select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        paragraphs << text;
    }
    return paragraphs.join(u'\n');
}

// The cells by row and position, both from 0. Rows can differ in length, as a cell that spans
// columns is a single w:tc. The handles point into the table's document and hold only as long as
// it does.
std::vector<std::vector<pugi::xml_node>> TableCells(pugi::xml_node table)
{
    std::vector<std::vector<pugi::xml_node>> rows;
    for (pugi::xml_node row : table.children("w:tr")) {
        rows.emplace_back();
        for (pugi::xml_node cell : row.children("w:tc"))
            rows.back().push_back(cell);
    }
    return rows;
}

// Adds a run at the paragraph's end. Its properties must stand before its text, so they are copied
// in first; a null handle leaves the run to the paragraph's style.
void AppendRun(pugi::xml_node paragraph, const QString& text, pugi::xml_node runProperties = {})
{
    pugi::xml_node run = paragraph.append_child("w:r");
    if (runProperties)
        run.append_copy(runProperties);
    pugi::xml_node t = run.append_child("w:t");
    // Without this, blanks at either end of the text would be dropped on reading.
    t.append_attribute("xml:space") = "preserve";
    t.text().set(ooxml::XmlText(text, false).c_str());
}

// Replaces a template cell's text, keeping its first paragraph's and run's formatting.
void ReplaceCellText(pugi::xml_node cell, const QString& text)
{
    // A cell without a paragraph or a run gives null handles here, and the new text then goes in
    // without formatting.
    pugi::xml_node first = cell.child("w:p");
    pugi::xml_node paragraphProperties = first.child("w:pPr");
    pugi::xml_node runProperties = first.child("w:r").child("w:rPr");
    // The properties live inside the paragraphs removed below, so they are copied to a document of
    // their own before that.
    pugi::xml_document keep;
    if (paragraphProperties)
        keep.append_copy(paragraphProperties);
    if (runProperties)
        keep.append_copy(runProperties);
    while (pugi::xml_node p = cell.child("w:p"))
        cell.remove_child(p);
    // Splitting an empty text still gives one empty line, so the cell keeps the paragraph that the
    // format requires of it.
    for (const QString& line : text.split(u'\n')) {
        pugi::xml_node p = cell.append_child("w:p");
        if (pugi::xml_node pPr = keep.child("w:pPr"))
            p.append_copy(pPr);
        AppendRun(p, line, keep.child("w:rPr"));
    }
}

// The schema fixes the sequence of w:tblPr's children. appendPart passes this list along when it
// asks for the width and the layout, which the model table may lack.
const std::initializer_list<const char*> kTablePropertyOrder = {"w:tblStyle",
                                                                "w:tblpPr",
                                                                "w:tblOverlap",
                                                                "w:bidiVisual",
                                                                "w:tblStyleRowBandSize",
                                                                "w:tblStyleColBandSize",
                                                                "w:tblW",
                                                                "w:jc",
                                                                "w:tblCellSpacing",
                                                                "w:tblInd",
                                                                "w:tblBorders",
                                                                "w:shd",
                                                                "w:tblLayout",
                                                                "w:tblCellMar",
                                                                "w:tblLook",
                                                                "w:tblCaption",
                                                                "w:tblDescription"};
// The same for w:sectPr, used by makeSection for the section type and the page size.
const std::initializer_list<const char*> kSectionOrder = {"w:headerReference",
                                                          "w:footerReference",
                                                          "w:footnotePr",
                                                          "w:endnotePr",
                                                          "w:type",
                                                          "w:pgSz",
                                                          "w:pgMar",
                                                          "w:paperSrc",
                                                          "w:pgBorders",
                                                          "w:lnNumType",
                                                          "w:pgNumType",
                                                          "w:cols",
                                                          "w:formProt",
                                                          "w:vAlign",
                                                          "w:noEndnote",
                                                          "w:titlePg",
                                                          "w:textDirection",
                                                          "w:bidi",
                                                          "w:rtlGutter",
                                                          "w:docGrid",
                                                          "w:printerSettings"};

// Our templates' cells: 10 pt text, Word's margins of 108 twips left and right.
constexpr int kTextSize = 20; // half-points
// LayOutTable comes down to this from kTextSize in steps of 2, so the two must differ by an even
// number, or the loop would go below it.
constexpr int kSmallestTextSize = 14;
constexpr double kCellMargins = 2 * 108;

// What a column holds beyond its widest word's measure so that an office suite sets the word
// whole: a hundredth of the word for its rounding of the letters' advances, and 2 twips for the
// rounding of column edges (LibreOffice loses up to 2 twips a column where every column is at its
// estimate); the table's vertical border comes on top.
constexpr double kFontSafety = 0.01;
constexpr double kEdgeRounding = 2;

// Each column's widest word, in twips at a text size.
std::vector<double> WidestWords(const WordTable& table, const office::PrintedFonts& fonts,
                                int halfPoints)
{
    // Line feeds are white space too, so the paragraphs of a cell are measured word by word like
    // the rest of its text.
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // A column without text stays at 0; SafeWidths still gives it its margins. Merges are not
    // looked at: a word counts for the column its cell is stored in.
    std::vector<double> widest(size_t(table.columns()), 0);
    for (int c = 1; c <= table.columns(); ++c)
        for (int r = 1; r <= table.rows(); ++r)
            for (const QString& word : table.text(r, c).split(space))
                widest[size_t(c - 1)] =
                    std::max(widest[size_t(c - 1)], fonts.width(word, halfPoints));
    return widest;
}

// The width of a table's widest vertical border in twips (w:sz counts eighths of a point):
// half of it on each side of every column.
double VerticalBorder(pugi::xml_node tableProperties)
{
    // Stays 0 for a table without borders. A w:sz of 4 is half a point: 4 * 20 / 8 = 10 twips.
    double widest = 0;
    for (pugi::xml_node border : tableProperties.child("w:tblBorders").children()) {
        const std::string side = border.name(), style = border.attribute("w:val").value();
        if ((side == "w:left" || side == "w:right" || side == "w:start" || side == "w:end" ||
             side == "w:insideV") &&
            style != "nil" && style != "none")
            widest = std::max(widest, border.attribute("w:sz").as_double() * kTwipsPerPoint / 8);
    }
    return widest;
}

// The narrowest width, in whole twips, at which each column prints its widest word whole.
std::vector<double> SafeWidths(const std::vector<double>& widest, double border)
{
    // A word of 1000 twips with a border of 10 needs 1010 + 216 + 10 + 2 = 1238. Rounding up to
    // whole twips matters to LayOutTable, whose later cut to int then takes nothing from a
    // minimum.
    std::vector<double> safe;
    for (double word : widest)
        safe.push_back(std::ceil(word * (1 + kFontSafety) + kCellMargins + border + kEdgeRounding));
    return safe;
}

// The width no column grows beyond when `total` is shared out, each column taking what it
// needs up to it; above the widest need when every column has all it needs.
double SharedCap(std::vector<double> needs, double total)
{
    // Smallest needs first: what a small column leaves over raises the share of the larger ones.
    // With needs 100, 300 and 500 and a total of 600, the first takes 100 of its 200, the other
    // two could have 250 each, and 250 is the cap.
    std::sort(needs.begin(), needs.end());
    double left = total;
    for (size_t k = 0; k < needs.size(); ++k) {
        const double share = left / double(needs.size() - k);
        if (needs[k] > share)
            return share;
        left -= needs[k];
    }
    // All needs fit. One more than the largest keeps each need under the cap, which is how
    // LayOutTable sees that no word breaks.
    return needs.empty() ? total : needs.back() + 1;
}

// `total` shared in proportion to the weights, no column below its minimum (the minimums
// together fit in `total`).
std::vector<double> ShareOut(double total, const std::vector<double>& weights,
                             const std::vector<double>& minimums)
{
    // Columns whose share falls short are pinned to their minimum and the rest is shared anew, as
    // each pinning shrinks what the others get. With a total of 1000, weights 1, 1, 2 and minimums
    // 400, 100, 100, the first would get 250 and is pinned; the others then share 600 as 200 and
    // 400. A pinned column is not released again, so the loop ends.
    std::vector<bool> atMinimum(weights.size(), false);
    for (bool changed = true; changed;) {
        changed = false;
        double left = total, weight = 0;
        for (size_t i = 0; i < weights.size(); ++i)
            atMinimum[i] ? left -= minimums[i] : weight += weights[i];
        for (size_t i = 0; i < weights.size(); ++i)
            if (!atMinimum[i] && left * weights[i] / weight < minimums[i])
                atMinimum[i] = changed = true;
    }
    double left = total, weight = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        atMinimum[i] ? left -= minimums[i] : weight += weights[i];
    std::vector<double> widths;
    // The weight is 0 when all columns are pinned, but then no column reaches the division.
    for (size_t i = 0; i < weights.size(); ++i)
        widths.push_back(atMinimum[i] ? minimums[i] : left * weights[i] / weight);
    return widths;
}

// What LayOutTable hands to appendPart: a width for each column, in order, and the text size in
// half-points that these widths were measured for. The two belong together.
struct TableLayout
{
    std::vector<int> widths; // twips
    int textSize = kTextSize;
};

// A table's column widths and text size. No word is broken where the page can help it: each
// column is as wide as its widest word (a number, a model, a size or a dimension is one word)
// with room to spare for the borders and the office suite's rounding, and a table too wide
// for the page at 10 pt takes a smaller text, down to 7 pt. A word wider than that still (a
// long name without a space) breaks in its own column, which takes what the other columns
// leave it. Room to spare goes equally to the columns or, for an auto-fitted table, after
// their widest words, each at least a quarter of the mean.
TableLayout LayOutTable(const WordTable& table, const office::PrintedFonts& fonts, int textWidth,
                        double border)
{
    // The number of columns that need more than the shared cap, that is, those in which a word
    // would break at this text width. It is 0 when the needs fit together.
    auto broken = [&](const std::vector<double>& needs) {
        const double cap = SharedCap(needs, textWidth);
        return std::count_if(needs.begin(), needs.end(), [&](double n) { return n > cap; });
    };
    // The largest size at which no more columns break than at the smallest.
    const auto unavoidable =
        broken(SafeWidths(WidestWords(table, fonts, kSmallestTextSize), border));
    TableLayout layout;
    std::vector<double> widest = WidestWords(table, fonts, layout.textSize);
    std::vector<double> minimums = SafeWidths(widest, border);
    // If three columns break at 10 pt but one at 9 pt and still one at 7 pt, the text stays at 9
    // pt: smaller print would save no further word.
    while (layout.textSize > kSmallestTextSize && broken(minimums) > unavoidable) {
        // The size is lowered within the call, so the widths always belong to the size kept in the
        // layout.
        widest = WidestWords(table, fonts, layout.textSize -= 2);
        minimums = SafeWidths(widest, border);
    }

    std::vector<double> widths;
    // At least one word has to break. Columns under the cap take their full need and the others
    // the cap itself, which together use up the text width.
    if (broken(minimums) > 0) {
        const double cap = SharedCap(minimums, textWidth);
        for (double minimum : minimums)
            widths.push_back(std::min(minimum, cap));
    } else {
        std::vector<double> weights(widest.size(), 1.0);
        if (table.autoFit) {
            double sum = 0;
            for (double word : widest)
                sum += word + kCellMargins;
            // Cells of 300, 300 and 4000 twips have a mean of 1533, so the two narrow columns
            // weigh 383 instead of 300. This keeps a column of short entries from being squeezed
            // beside a long one.
            for (size_t i = 0; i < widest.size(); ++i)
                weights[i] = std::max(widest[i] + kCellMargins, sum / double(widest.size()) / 4);
        }
        widths = ShareOut(textWidth, weights, minimums);
    }
    // The minimums are whole twips, so a share at or above its minimum is still so after the cut.
    // The table can end up a few twips narrower than the text.
    for (double w : widths)
        layout.widths.push_back(int(w));
    return layout;
}

// An empty paragraph behind a paragraph at a section's end, as a picture leaves it: it would
// only take a page of its own behind a picture that fills one.
bool SpareParagraph(const std::deque<WordBlock>& blocks, size_t i)
{
    // Of several empty paragraphs at a section's end only the last one is spare. One behind a
    // table is kept, where it can carry the section's properties; when one is dropped, the
    // paragraph before it does so.
    const auto* paragraph = std::get_if<WordParagraph>(&blocks[i]);
    return paragraph && paragraph->runs.empty() && i > 0 &&
           std::holds_alternative<WordParagraph>(blocks[i - 1]) &&
           (i + 1 == blocks.size() || std::holds_alternative<WordSectionBreak>(blocks[i + 1]));
}

// Every row of every table stays on one page: a unit's line is never cut by a page break.
void KeepRowsWhole(pugi::xml_node body)
{
    // Called after the blocks are in place, so it reaches the template's own rows, the new ones
    // and those of nested tables. Rows that already have the mark are left as they are.
    for (pugi::xpath_node row : body.select_nodes(".//w:tr")) {
        pugi::xml_node properties =
            ooxml::ChildInOrder(row.node(), "w:trPr", {"w:tblPrEx", "w:trPr", "w:tc"});
        if (!properties.child("w:cantSplit"))
            properties.prepend_child("w:cantSplit");
    }
}

// The page as its short and long side, whichever way the template turns it, so that each section
// can choose its orientation. The defaults, A4 with margins of an inch, hold where the template
// states nothing.
struct PageSetup
{
    long long shortSide = 11906; // A4, twips
    long long longSide = 16838;
    long long marginLeft = 1440, marginRight = 1440, marginTop = 1440, marginBottom = 1440;

    // With the defaults, 11906 - 2880 = 9026 twips in portrait and 13958 in landscape. The lower
    // limit of an inch keeps the width positive when the margins take up the whole page.
    int textWidth(PageOrientation orientation) const
    {
        const long long width = orientation == PageOrientation::Landscape ? longSide : shortSide;
        return int(std::max(width - marginLeft - marginRight, 1440LL));
    }
};

// Builds one document into one package. The parsed parts, the current orientation and the picture
// counters live in members that the append methods use and change, so a builder serves for a
// single build. The package and the style map are held by reference and must outlive it.
class DocxBuilder
{
public:
    DocxBuilder(OfficePackage& package, const QString& mainPart,
                const QHash<QString, QString>& styleIds, office::PrintedFonts fonts)
        : m_package(package), m_mainPart(mainPart), m_styleIds(styleIds), m_fonts(std::move(fonts))
    {}

    // Returns false with the reason in error. The checks that can fail all come before the first
    // block is inserted and before the package gets a new part.
    bool build(const WordDocument& document, QString* error);

private:
    void fillTemplateTable(pugi::xml_node table, const WordTable& cells);
    void appendParagraph(pugi::xml_node before, const WordParagraph& paragraph);
    void appendTable(pugi::xml_node before, const WordTable& table);
    void appendPart(pugi::xml_node before, const WordTable& table, double border);
    pugi::xml_node makeSection(PageOrientation orientation, std::optional<SectionStart> start);
    void appendPicture(pugi::xml_node paragraph, const WordPicture& picture);

    OfficePackage& m_package;
    QString m_mainPart;
    const QHash<QString, QString>& m_styleIds;
    office::PrintedFonts m_fonts;
    pugi::xml_document m_doc;
    pugi::xml_document m_rels;
    pugi::xml_document m_modelTableProperties; // w:tblPr of the first table
    // Whether the model table's first row repeats on each page; new tables take this over for
    // their own first row.
    bool m_modelHeader = false;
    pugi::xml_document m_templateSection; // the body's w:sectPr
    PageSetup m_page;
    // The orientation of the section being filled. It decides the text width of the tables, so it
    // must change at a break and not before.
    PageOrientation m_orientation = PageOrientation::Portrait;
    // build raises this above the ids found in the template, as drawing ids should be unique
    // within a document.
    int m_nextPictureId = 1;
    int m_nextMedia = 1;
};

bool DocxBuilder::build(const WordDocument& document, QString* error)
{
    // An unknown style ends the build before the document is even parsed.
    for (const WordBlock& block : document.blocks())
        if (const auto* paragraph = std::get_if<WordParagraph>(&block))
            if (!paragraph->style.isEmpty() && !m_styleIds.contains(paragraph->style)) {
                *error = QStringLiteral("style \"%1\" missing").arg(paragraph->style);
                return false;
            }
    if (!ooxml::ParsePart(m_package, m_mainPart, m_doc)) {
        *error = QStringLiteral("damaged document part");
        return false;
    }
    // The result is not checked, as a main part may have no relationships. m_rels then stays empty
    // and is stored only if a picture has given it a root.
    ooxml::ParsePart(m_package, ooxml::RelationshipsPartOf(m_mainPart), m_rels);
    pugi::xml_node root = m_doc.document_element();
    // appendPicture writes names with these two prefixes without declaring them, so the root has
    // to. It declares a and pic on its own elements.
    for (const char* prefix : {"xmlns:r", "xmlns:wp"})
        if (!root.attribute(prefix))
            root.append_attribute(prefix) =
                std::strcmp(prefix, "xmlns:r") == 0 ? ooxml::kOfficeRelNs : kDrawingNs;
    // Ids 3 and 7 in the template make the first new picture number 8.
    for (pugi::xpath_node node : m_doc.select_nodes("//wp:docPr"))
        m_nextPictureId = std::max(m_nextPictureId, node.node().attribute("id").as_int() + 1);
    // With office1.png and office2.png in the template, the first new picture becomes office3.png.
    while (m_package.contains(QStringLiteral("word/media/office%1.png").arg(m_nextMedia)))
        ++m_nextMedia;

    pugi::xml_node body = root.child("w:body");
    // Collected before any block goes in, so the first and the last are the template's own tables.
    // In a template with one table they are the same.
    std::vector<pugi::xml_node> tables = BodyTables(body);
    if (tables.empty()) {
        *error = QStringLiteral("no table");
        return false;
    }
    if (const WordTable* cells = document.TemplateLastTable())
        fillTemplateTable(tables.back(), *cells);
    // A copy, because the table itself may be removed below. If it has no w:tblPr, nothing is
    // copied and new tables start from an empty one.
    m_modelTableProperties.append_copy(tables.front().child("w:tblPr"));
    m_modelHeader = bool(tables.front().child("w:tr").child("w:trPr").child("w:tblHeader"));

    pugi::xml_node section = body.child("w:sectPr");
    // A body without section properties gets a portrait page of the default size. Blocks need this
    // element in any case, as they are inserted before it.
    if (!section) {
        section = body.append_child("w:sectPr");
        pugi::xml_node size = section.append_child("w:pgSz");
        ooxml::SetAttribute(size, "w:w", m_page.shortSide);
        ooxml::SetAttribute(size, "w:h", m_page.longSide);
    }
    // makeSection starts each section from this copy, so headers, margins and the like carry over
    // to all of them.
    m_templateSection.append_copy(section);
    pugi::xml_node size = section.child("w:pgSz");
    const long long w = size.attribute("w:w").as_llong(m_page.shortSide);
    const long long h = size.attribute("w:h").as_llong(m_page.longSide);
    // The sides are sorted and the orientation is read from the numbers, not from w:orient: 16838
    // x 11906 is landscape with a short side of 11906. A square page counts as portrait.
    m_page.shortSide = std::min(w, h);
    m_page.longSide = std::max(w, h);
    m_orientation = w > h ? PageOrientation::Landscape : PageOrientation::Portrait;
    // Without w:pgMar the attributes are null and the default margins stay.
    pugi::xml_node margins = section.child("w:pgMar");
    m_page.marginLeft = margins.attribute("w:left").as_llong(m_page.marginLeft);
    m_page.marginRight = margins.attribute("w:right").as_llong(m_page.marginRight);

    // Possible only now that its properties and header mark have been copied.
    if (document.removeModelTable)
        body.remove_child(tables.front());

    std::optional<SectionStart> start; // the template's own start for the first section
    // The paragraph that can carry the section's properties at a break. It is null when the last
    // block was a table or a break, or when no block has been placed yet.
    pugi::xml_node lastParagraph;
    const std::deque<WordBlock>& blocks = document.blocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
        const WordBlock& block = blocks[i];
        if (const auto* paragraph = std::get_if<WordParagraph>(&block)) {
            if (SpareParagraph(blocks, i))
                continue;
            appendParagraph(section, *paragraph);
            lastParagraph = section.previous_sibling();
        } else if (const auto* table = std::get_if<WordTable>(&block)) {
            appendTable(section, *table);
            lastParagraph = {};
        } else if (const auto* brk = std::get_if<WordSectionBreak>(&block)) {
            // Section properties can only sit in a paragraph, so an empty one is added behind a
            // table or another break.
            if (!lastParagraph)
                lastParagraph = body.insert_child_before("w:p", section);
            pugi::xml_node properties = lastParagraph.child("w:pPr");
            // The format wants w:pPr ahead of the runs.
            if (!properties)
                properties = lastParagraph.prepend_child("w:pPr");
            // Word keeps a section's properties in its last paragraph, so what is written here
            // describes the section that ends, while the break's own values wait for the next one.
            // For a portrait template, a paragraph, a landscape break and a table, the paragraph
            // gets the portrait page and the body's end the landscape one.
            properties.append_copy(makeSection(m_orientation, start));
            m_orientation = brk->orientation;
            start = brk->start;
            lastParagraph = {};
        }
    }
    // The old properties served as the insertion mark up to here. The last section's take their
    // place as the body's last child.
    body.remove_child(section);
    body.append_copy(makeSection(m_orientation, start));
    KeepRowsWhole(body);

    ooxml::StorePart(m_package, m_mainPart, m_doc);
    if (m_rels.document_element())
        ooxml::StorePart(m_package, ooxml::RelationshipsPartOf(m_mainPart), m_rels);
    return true;
}

// Writes texts into the template's last table, matching cells by position. Rows or cells that only
// one side has are passed over, and no row is added.
void DocxBuilder::fillTemplateTable(pugi::xml_node table, const WordTable& cells)
{
    const auto rows = TableCells(table);
    for (int r = 1; r <= cells.rows() && r <= int(rows.size()); ++r)
        for (int c = 1; c <= cells.columns() && c <= int(rows[size_t(r - 1)].size()); ++c) {
            pugi::xml_node cell = rows[size_t(r - 1)][size_t(c - 1)];
            // A cell whose text is already right is not touched, so one with several differently
            // formatted runs keeps them all.
            if (CellText(cell) != cells.text(r, c))
                ReplaceCellText(cell, cells.text(r, c));
        }
}

void DocxBuilder::appendParagraph(pugi::xml_node before, const WordParagraph& paragraph)
{
    pugi::xml_node p = before.parent().insert_child_before("w:p", before);
    // The document refers to a style by its id, which can differ from the name a caller uses.
    // build has made sure that the name is known.
    if (!paragraph.style.isEmpty())
        p.append_child("w:pPr").append_child("w:pStyle").append_attribute("w:val") =
            m_styleIds.value(paragraph.style).toUtf8().constData();
    // A run with a picture gives the picture alone; its text is not written.
    for (const WordRun& run : paragraph.runs) {
        if (run.picture)
            appendPicture(p, *run.picture);
        else
            AppendRun(p, run.text);
    }
}

// Splits a table that has column groups into the parts the page needs and adds them one below the
// other. The needs are measured at 10 pt, so a table is split before its text is made smaller;
// only a part that is too wide by itself goes on to shrink in appendPart.
void DocxBuilder::appendTable(pugi::xml_node before, const WordTable& table)
{
    const double border = VerticalBorder(m_modelTableProperties.child("w:tblPr"));
    if (table.columnGroups.sizes.empty()) {
        appendPart(before, table, border);
        return;
    }
    const std::vector<std::vector<int>> parts =
        office::ColumnParts(SafeWidths(WidestWords(table, m_fonts, kTextSize), border),
                            table.columnGroups, m_page.textWidth(m_orientation));
    for (size_t i = 0; i < parts.size(); ++i) {
        // Tables that touch are joined into one.
        if (i > 0)
            before.parent().insert_child_before("w:p", before);
        // A single part holds all the columns in order, so the table itself serves.
        appendPart(before, parts.size() == 1 ? table : table.columnsOf(parts[i]), border);
    }
}

void DocxBuilder::appendPart(pugi::xml_node before, const WordTable& table, double border)
{
    const int textWidth = m_page.textWidth(m_orientation);
    const TableLayout fitted = LayOutTable(table, m_fonts, textWidth, border);
    const std::vector<int>& widths = fitted.widths;
    pugi::xml_document smaller; // the runs' properties of a table in a smaller text
    // At the usual size no run properties are written: smaller stays empty, its first child is
    // null, and AppendRun leaves the size to the style.
    if (fitted.textSize != kTextSize) {
        pugi::xml_node runProperties = smaller.append_child("w:rPr");
        // w:sz does not cover complex scripts such as Arabic, which take their size from w:szCs.
        for (const char* size : {"w:sz", "w:szCs"})
            ooxml::SetAttribute(runProperties.append_child(size), "w:val", fitted.textSize);
    }
    pugi::xml_node tbl = before.parent().insert_child_before("w:tbl", before);
    pugi::xml_node properties = m_modelTableProperties.child("w:tblPr")
                                    ? tbl.append_copy(m_modelTableProperties.child("w:tblPr"))
                                    : tbl.append_child("w:tblPr");
    pugi::xml_node width = ooxml::ChildInOrder(properties, "w:tblW", kTablePropertyOrder);
    // Type auto with 0 leaves the width to the office suite; otherwise the table is fixed at the
    // full text width. The grid below is written in both cases.
    ooxml::SetAttribute(width, "w:w", table.autoFit ? 0 : textWidth);
    ooxml::SetAttribute(width, "w:type", table.autoFit ? "auto" : "dxa");
    pugi::xml_node layout = ooxml::ChildInOrder(properties, "w:tblLayout", kTablePropertyOrder);
    ooxml::SetAttribute(layout, "w:type", table.autoFit ? "autofit" : "fixed");
    pugi::xml_node grid = tbl.append_child("w:tblGrid");
    for (int w : widths)
        ooxml::SetAttribute(grid.append_child("w:gridCol"), "w:w", w);

    // Which merge, if any, covers a cell.
    auto mergeAt = [&](int r, int c) -> const WordTable::Merge* {
        for (const WordTable::Merge& m : table.merges())
            if (r >= m.firstRow && r <= m.lastRow && c >= m.firstColumn && c <= m.lastColumn)
                return &m;
        return nullptr;
    };
    for (int r = 1; r <= table.rows(); ++r) {
        pugi::xml_node row = tbl.append_child("w:tr");
        if (r == 1 && m_modelHeader)
            row.append_child("w:trPr").append_child("w:tblHeader");
        // c moves on by the span at the loop's end, so the columns inside a merge get no cell of
        // their own. Merges must lie within the table and not overlap, as the widths of all
        // spanned columns are read below.
        for (int c = 1; c <= table.columns();) {
            const WordTable::Merge* merge = mergeAt(r, c);
            const int span = merge ? merge->lastColumn - merge->firstColumn + 1 : 1;
            pugi::xml_node cell = row.append_child("w:tc");
            pugi::xml_node cellProperties = cell.append_child("w:tcPr");
            // With widths 1000, 1200 and 800, a cell over the last two columns is 2000 wide.
            int cellWidth = 0;
            for (int k = 0; k < span; ++k)
                cellWidth += widths[size_t(c - 1 + k)];
            pugi::xml_node tcW = cellProperties.append_child("w:tcW");
            ooxml::SetAttribute(tcW, "w:w", cellWidth);
            ooxml::SetAttribute(tcW, "w:type", "dxa");
            // The schema wants w:tcW, w:gridSpan and w:vMerge in this sequence.
            if (span > 1)
                ooxml::SetAttribute(cellProperties.append_child("w:gridSpan"), "w:val", span);
            // A merge over rows 2 to 4 has restart in row 2 and a bare w:vMerge in rows 3 and 4,
            // which means that the cell continues the one above.
            if (merge && merge->lastRow > merge->firstRow) {
                pugi::xml_node vMerge = cellProperties.append_child("w:vMerge");
                if (r == merge->firstRow)
                    ooxml::SetAttribute(vMerge, "w:val", "restart");
            }
            // Text belongs to the merge's first row. The rows below still get an empty paragraph,
            // since a cell without one is invalid.
            const bool covered = merge && r > merge->firstRow;
            for (const QString& line : (covered ? QString() : table.text(r, c)).split(u'\n'))
                AppendRun(cell.append_child("w:p"), line, smaller.first_child());
            c += span;
        }
    }
}

// The template's section properties with the page turned as asked and, if given, a new start.
// Without a start the template's own section type stays, as for the first section.
pugi::xml_node DocxBuilder::makeSection(PageOrientation orientation,
                                        std::optional<SectionStart> start)
{
    // A scratch holder; the caller copies the result where it belongs.
    static thread_local pugi::xml_document scratch;
    // This ends the life of the node returned last time, so a result has to be copied before the
    // next call on the same thread.
    scratch.reset();
    pugi::xml_node section = scratch.append_copy(m_templateSection.first_child());
    if (start) {
        pugi::xml_node type = ooxml::ChildInOrder(section, "w:type", kSectionOrder);
        // A start other than EvenPage becomes a plain new page.
        ooxml::SetAttribute(type, "w:val",
                            *start == SectionStart::EvenPage ? "evenPage" : "nextPage");
    }
    pugi::xml_node size = ooxml::ChildInOrder(section, "w:pgSz", kSectionOrder);
    const bool landscape = orientation == PageOrientation::Landscape;
    // w:orient alone does not turn the page: the width and height must be swapped as well.
    ooxml::SetAttribute(size, "w:w", landscape ? m_page.longSide : m_page.shortSide);
    ooxml::SetAttribute(size, "w:h", landscape ? m_page.shortSide : m_page.longSide);
    // The template's page may be landscape, so its mark is taken off first; portrait is what Word
    // assumes without one.
    size.remove_attribute("w:orient");
    if (landscape)
        ooxml::SetAttribute(size, "w:orient", "landscape");
    return section;
}

// Puts a picture into the package and a run that shows it into the paragraph. Three things have to
// agree: the stored part, the relationship that points to it, and the drawing, which names the
// relationship's id.
void DocxBuilder::appendPicture(pugi::xml_node paragraph, const WordPicture& picture)
{
    // The relationship's target is relative to the folder of the main part, so word/ is added only
    // for the part's own name.
    const QString media = QStringLiteral("media/office%1.png").arg(m_nextMedia++);
    m_package.setPart(QStringLiteral("word/") + media, picture.png);
    const QString relId = ooxml::AddRelationship(m_rels, kImageRel, media);
    const int id = m_nextPictureId++;
    // The size goes into both wp:extent, the room kept in the line, and a:ext, the shape itself;
    // the two should match.
    const long long cx = picture.widthPoints * kEmuPerPoint;
    const long long cy = picture.heightPoints * kEmuPerPoint;
    const std::string name = "Picture " + std::to_string(id);

    // An inline drawing stands in the line like a character, so it moves with the text around it.
    pugi::xml_node inline_ =
        paragraph.append_child("w:r").append_child("w:drawing").append_child("wp:inline");
    for (const char* distance : {"distT", "distB", "distL", "distR"})
        ooxml::SetAttribute(inline_, distance, "0");
    pugi::xml_node extent = inline_.append_child("wp:extent");
    ooxml::SetAttribute(extent, "cx", cx);
    ooxml::SetAttribute(extent, "cy", cy);
    pugi::xml_node docPr = inline_.append_child("wp:docPr");
    ooxml::SetAttribute(docPr, "id", id);
    ooxml::SetAttribute(docPr, "name", name.c_str());
    pugi::xml_node locks =
        inline_.append_child("wp:cNvGraphicFramePr").append_child("a:graphicFrameLocks");
    // This element lies outside a:graphic, so the prefix is declared here and again there.
    ooxml::SetAttribute(locks, "xmlns:a", kMainDrawingNs);
    ooxml::SetAttribute(locks, "noChangeAspect", 1);
    pugi::xml_node graphic = inline_.append_child("a:graphic");
    ooxml::SetAttribute(graphic, "xmlns:a", kMainDrawingNs);
    pugi::xml_node data = graphic.append_child("a:graphicData");
    ooxml::SetAttribute(data, "uri", kPictureNs);
    pugi::xml_node pic = data.append_child("pic:pic");
    ooxml::SetAttribute(pic, "xmlns:pic", kPictureNs);
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
    ooxml::SetAttribute(cNvPr, "id", "0");
    // Dropping the 6 characters of "media/" leaves the bare file name, such as office1.png.
    ooxml::SetAttribute(cNvPr, "name", media.mid(6).toUtf8().constData());
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    ooxml::SetAttribute(fill.append_child("a:blip"), "r:embed", relId.toUtf8().constData());
    // Stretches the whole picture over the shape, without cropping or tiling.
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node shape = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = shape.append_child("a:xfrm");
    pugi::xml_node offset = xfrm.append_child("a:off");
    ooxml::SetAttribute(offset, "x", "0");
    ooxml::SetAttribute(offset, "y", "0");
    pugi::xml_node ext = xfrm.append_child("a:ext");
    ooxml::SetAttribute(ext, "cx", cx);
    ooxml::SetAttribute(ext, "cy", cy);
    pugi::xml_node geometry = shape.append_child("a:prstGeom");
    ooxml::SetAttribute(geometry, "prst", "rect");
    geometry.append_child("a:avLst");
}

} // namespace

// Gives a template that write can use, or nothing with the reason in error. Template and document
// files are both accepted.
std::optional<DocxTemplate> DocxTemplate::load(const QString& path,
                                               const QStringList& requiredStyles, QString* error)
{
    DocxTemplate result;
    pugi::xml_document document, rels, styles;
    const QString noDocument = QStringLiteral("no Word document part");
    if (!ooxml::LoadMainPart(path, {kTemplateMain, kDocumentMain}, noDocument, result.m_package,
                             result.m_mainPart, document, error))
        return std::nullopt;
    // The code finds elements by their literal w: names, so the root must bind that prefix to this
    // very namespace. A file with another prefix or namespace would look empty, and is refused.
    if (std::strcmp(document.document_element().attribute("xmlns:w").value(), kWordNs) != 0 ||
        !document.document_element().child("w:body")) {
        *error = noDocument;
        return std::nullopt;
    }
    ooxml::ParsePart(result.m_package, ooxml::RelationshipsPartOf(result.m_mainPart), rels);
    const QString stylesPart = ooxml::RelatedPart(rels, result.m_mainPart, "/styles");
    // Without a styles part the map stays empty, and loading then fails only if a style is
    // required.
    if (!stylesPart.isEmpty() && ooxml::ParsePart(result.m_package, stylesPart, styles))
        for (pugi::xml_node style : styles.document_element().children("w:style"))
            if (std::strcmp(style.attribute("w:type").value(), "paragraph") == 0)
                result.m_styleIds.insert(
                    QString::fromUtf8(style.child("w:name").attribute("w:val").value()),
                    QString::fromUtf8(style.attribute("w:styleId").value()));
    // Where the template names no font, Word prints in Times New Roman.
    const pugi::xml_node fonts = styles.document_element()
                                     .child("w:docDefaults")
                                     .child("w:rPrDefault")
                                     .child("w:rPr")
                                     .child("w:rFonts");
    // Falls back only where the attribute is absent.
    auto family = [&](const char* attribute, const QString& otherwise) {
        const pugi::xml_attribute named = fonts.attribute(attribute);
        return named ? QString::fromUtf8(named.value()) : otherwise;
    };
    result.m_westernFont = family("w:ascii", QStringLiteral("Times New Roman"));
    // Must follow the line above, as the western font is the fallback.
    result.m_eastAsianFont = family("w:eastAsia", result.m_westernFont);
    for (const QString& name : requiredStyles)
        if (!result.m_styleIds.contains(name)) {
            *error = QStringLiteral("style \"%1\" missing").arg(name);
            return std::nullopt;
        }
    const std::vector<pugi::xml_node> tables =
        BodyTables(document.document_element().child("w:body"));
    if (tables.empty()) {
        *error = QStringLiteral("no table");
        return std::nullopt;
    }
    result.m_tableCount = int(tables.size());
    const auto cells = TableCells(tables.back());
    // Rows can have fewer cells than others, so the copy is as wide as the longest row. The places
    // a short row lacks are not set.
    size_t columns = 0;
    for (const auto& row : cells)
        columns = std::max(columns, row.size());
    result.m_lastTable = WordTable(int(cells.size()), int(columns));
    // Nodes count from 0 and WordTable from 1.
    for (size_t r = 0; r < cells.size(); ++r)
        for (size_t c = 0; c < cells[r].size(); ++c)
            result.m_lastTable.setText(int(r + 1), int(c + 1), CellText(cells[r][c]));
    return result;
}

WordTable DocxTemplate::lastTable() const
{
    return m_lastTable;
}

int DocxTemplate::tableCount() const
{
    return m_tableCount;
}

// An unknown name gives an empty string.
QString DocxTemplate::styleId(const QString& name) const
{
    return m_styleIds.value(name);
}

office::PrintedFonts DocxTemplate::printedFonts() const
{
    return office::PrintedFonts(m_westernFont, m_eastAsianFont);
}

// Builds and saves a document under path. A failed build returns before saving, so nothing is
// written to path in that case.
bool DocxTemplate::write(const WordDocument& document, const QString& path, QString* error) const
{
    // The builder changes this copy and not the member, so one loaded template can write any
    // number of documents.
    OfficePackage package = m_package;
    DocxBuilder builder(package, m_mainPart, m_styleIds, printedFonts());
    if (!builder.build(document, error))
        return false;
    pugi::xml_document types;
    ooxml::ParsePart(package, ooxml::kContentTypesPart, types);
    // The main part may still be registered as a template, and Word would not accept that under a
    // document's file name.
    ooxml::SetOverrideContentType(types, m_mainPart, kDocumentMain);
    // New pictures are PNG parts, and a package must state a content type for each part it holds.
    ooxml::EnsureDefaultContentType(types, "png", "image/png");
    ooxml::StorePart(package, ooxml::kContentTypesPart, types);
    return package.save(path, error);
}
