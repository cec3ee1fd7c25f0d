#include "platform/office/WordDocument.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct StyledParagraph
{
    QString text, style;
};

std::vector<StyledParagraph> Paragraphs(const WordDocument& doc)
{
    std::vector<StyledParagraph> out;
    for (const WordBlock& block : doc.blocks())
        if (const auto* p = std::get_if<WordParagraph>(&block)) {
            QString text;
            for (const WordRun& run : p->runs)
                text += run.text;
            out.push_back({text, p->style});
        }
    return out;
}

} // namespace

TEST(WordDocument, StyledWritesLeaveTheInsertionPointInTheStyleItHad)
{
    WordDocument doc;
    doc.WriteText(QStringLiteral("body "), QStringLiteral("TEXT"));
    // "body " has no paragraph end: its paragraph is the one at the insertion point, so it
    // returns to the default style, as Word's put-back of the remembered style does.
    doc.WriteText(QStringLiteral("more\n3.System\nsecond\n"), QStringLiteral("TITLE 2"));
    doc.WriteText(QStringLiteral("plain\n"));
    const auto paragraphs = Paragraphs(doc);
    const std::vector<std::pair<QString, QString>> expected = {{"body more", "TITLE 2"},
                                                               {"3.System", "TITLE 2"},
                                                               {"second", "TITLE 2"},
                                                               {"plain", ""},
                                                               {"", ""}};
    ASSERT_EQ(paragraphs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(paragraphs[i].text, expected[i].first) << i;
        EXPECT_EQ(paragraphs[i].style, expected[i].second) << i;
    }
}

TEST(WordDocument, TablesPicturesAndBreaksFollowTheWrittenText)
{
    WordDocument doc;
    doc.WriteText(QStringLiteral("head\n"), QStringLiteral("TITLE 2"));
    EXPECT_EQ(doc.AddTable(0, 3), nullptr);
    EXPECT_EQ(doc.AddTable(2, 0), nullptr);
    WordTable* table = doc.AddTable(2, 3);
    ASSERT_NE(table, nullptr);
    doc.InsertSectionBreak(PageOrientation::Landscape, SectionStart::EvenPage);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    doc.InsertPicture(*WordPicture::fromImage(image));
    table->setText(1, 1, QStringLiteral("kept valid")); // after more blocks were added

    ASSERT_EQ(doc.blocks().size(), 6u);
    EXPECT_TRUE(std::holds_alternative<WordParagraph>(doc.blocks()[0]));
    EXPECT_TRUE(std::holds_alternative<WordTable>(doc.blocks()[1]));
    EXPECT_TRUE(std::holds_alternative<WordParagraph>(doc.blocks()[2]));
    EXPECT_TRUE(std::holds_alternative<WordSectionBreak>(doc.blocks()[3]));
    const auto& picture = std::get<WordParagraph>(doc.blocks()[4]);
    ASSERT_EQ(picture.runs.size(), 1u);
    ASSERT_TRUE(picture.runs[0].picture);
    EXPECT_EQ(picture.runs[0].picture->widthPoints, 30);
    EXPECT_EQ(picture.runs[0].picture->heightPoints, 15);
    EXPECT_TRUE(picture.runs[0].picture->png.startsWith("\x89PNG"));
    EXPECT_EQ(std::get<WordTable>(doc.blocks()[1]).text(1, 1), QStringLiteral("kept valid"));
}

TEST(WordDocument, PictureSizeIsTheImageInPointsAndNoneWithoutAnImage)
{
    struct Case
    {
        int width, height, points_w, points_h;
    } cases[] = {
        {1736, 400, 1302, 300}, {944, 1616, 708, 1212}, {801, 301, 600, 225}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        QImage image(c.width, c.height, QImage::Format_RGB32);
        image.fill(Qt::black);
        const auto picture = WordPicture::fromImage(image);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->widthPoints, c.points_w) << c.width;
        EXPECT_EQ(picture->heightPoints, c.points_h) << c.height;
    }
    EXPECT_FALSE(WordPicture::fromImage(QImage()));
    EXPECT_FALSE(WordPicture::fromFile(QStringLiteral("/nonexistent/drawing.bmp")));
}

// A PNG file goes in byte for byte (here one written uncompressed, which Qt's encoder would
// not give back); other pictures are encoded as PNG of their pixels.
TEST(WordDocument, APngFileGoesInAsItIsAndOtherPicturesAsPngOfTheirPixels)
{
    QTemporaryDir dir;
    QImage image(41, 21, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setPixel(3, 4, qRgb(250, 10, 10));
    const QString png = dir.filePath(QStringLiteral("copy.png"));
    QImageWriter stored(png, "png");
    stored.setQuality(100); // no compression
    ASSERT_TRUE(stored.write(image));
    const QString bmp = dir.filePath(QStringLiteral("drawing.bmp"));
    ASSERT_TRUE(image.save(bmp, "BMP"));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\n not a picture");
    file.close();

    const auto fromPng = WordPicture::fromFile(png);
    ASSERT_TRUE(fromPng);
    QFile written(png);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(fromPng->png, written.readAll());
    EXPECT_EQ(fromPng->widthPoints, 30);
    EXPECT_EQ(fromPng->heightPoints, 15);

    const auto fromBmp = WordPicture::fromFile(bmp);
    ASSERT_TRUE(fromBmp);
    EXPECT_TRUE(fromBmp->png.startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(fromBmp->png).convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(fromBmp->widthPoints, 30);

    EXPECT_FALSE(WordPicture::fromFile(broken));
}

TEST(WordTable, SetCellWritesRightOfAFilledCellOnlyIntoAnEmptyNeighbour)
{
    struct Case
    {
        const char* name;
        QString left, right; // the cells (1,1) and (1,2) before
        int row, column;
        int written; // the column written, 0 none
    } cases[] = {
        {"empty cell", "", "", 1, 1, 1},
        {"label in the cell", "Name:", "", 1, 1, 2},
        {"blank-only text counts as empty", "  ", "", 1, 1, 1},
        {"both filled", "Name:", "x", 1, 1, 1},
        {"last column never moves", "", "filled", 1, 2, 2},
        {"column 0", "", "", 1, 0, 0},
        {"row beyond", "", "", 3, 1, 0},
        {"column beyond", "", "", 1, 3, 0},
    };
    for (const Case& c : cases) {
        WordTable table(2, 2);
        table.setText(1, 1, c.left);
        table.setText(1, 2, c.right);
        EXPECT_EQ(table.SetCell(c.row, c.column, QStringLiteral("new")), c.written) << c.name;
        if (c.written)
            EXPECT_EQ(table.text(c.row, c.written), QStringLiteral("new")) << c.name;
        else
            EXPECT_EQ(table.text(1, 1) + table.text(1, 2), c.left + c.right) << c.name;
    }
}

TEST(WordTable, MergesOutsideTheTableOrOverlappingAnotherAreIgnored)
{
    WordTable table(4, 3);
    table.merge(1, 1, 3, 1);
    table.merge(2, 1, 4, 1); // overlaps the first
    table.merge(4, 2, 5, 2); // below the table
    table.merge(2, 2, 2, 2); // one cell
    table.merge(4, 2, 4, 3);
    ASSERT_EQ(table.merges().size(), 2u);
    EXPECT_EQ(table.merges()[0].lastRow, 3);
    EXPECT_EQ(table.merges()[1].lastColumn, 3);
}

// A part of a table's columns keeps every row's texts and the merges that lie wholly in it.
TEST(WordTable, ColumnsOfATableKeepTheirTextsAndTheMergesWhollyInThem)
{
    WordTable table(4, 5);
    table.autoFit = true;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            table.setText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    table.merge(2, 1, 3, 1); // a run of equal keys
    table.merge(1, 2, 1, 3); // two columns
    table.merge(4, 3, 4, 5); // three columns
    const struct
    {
        std::vector<int> columns;
        std::vector<WordTable::Merge> merges; // as the part addresses them
    } cases[] = {
        {{1, 2, 3}, {{2, 1, 3, 1}, {1, 2, 1, 3}}},
        {{1, 4, 5}, {{2, 1, 3, 1}}}, // parts of wider merges are not merged
        {{1, 3, 4, 5}, {{2, 1, 3, 1}, {4, 2, 4, 4}}},
        {{1, 2, 4}, {{2, 1, 3, 1}}}, // the merge's columns not side by side
        {{2, 3}, {{1, 1, 1, 2}}},
    };
    for (const auto& k : cases) {
        const WordTable part = table.columnsOf(k.columns);
        SCOPED_TRACE(part.text(1, 1).toStdString() + " " + std::to_string(k.columns.size()));
        ASSERT_EQ(part.rows(), 4);
        ASSERT_EQ(part.columns(), int(k.columns.size()));
        EXPECT_TRUE(part.autoFit);
        for (int r = 1; r <= 4; ++r)
            for (size_t c = 0; c < k.columns.size(); ++c)
                EXPECT_EQ(part.text(r, int(c) + 1), table.text(r, k.columns[c]));
        ASSERT_EQ(part.merges().size(), k.merges.size());
        for (size_t m = 0; m < k.merges.size(); ++m) {
            const WordTable::Merge& got = part.merges()[m];
            const WordTable::Merge& want = k.merges[m];
            EXPECT_EQ(std::tie(got.firstRow, got.firstColumn, got.lastRow, got.lastColumn),
                      std::tie(want.firstRow, want.firstColumn, want.lastRow, want.lastColumn));
        }
    }
}
