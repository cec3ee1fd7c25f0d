#include "core/image/TwinsAhead.h"

#include "core/image/EmfToBmp.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void PaintDrawing(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 200), 4));
    p.drawLine(10, 20, 150, 20);
    p.setBrush(QColor(220, 120, 0));
    p.drawEllipse(QPoint(60, 60), 25, 18);
    p.setPen(Qt::black);
    p.setFont(QFont("Liberation Sans", 10));
    p.drawText(QPoint(90, 80), "R-410A");
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QSize kSizes[] = {QSize(160, 100), QSize(377, 188), QSize(1, 1), QSize(1203, 811),
                        QSize(160, 100)};

} // namespace

// Drawings written ahead, more than there are canvases, each of another size: every file is the
// one written at once, byte for byte, once the scope is through.
TEST(TwinsAhead, ATwinWrittenAheadIsTheOneWrittenAtOnce)
{
    QTemporaryDir dir;
    const auto name = [&](const char* folder, size_t i, const char* extension) {
        return dir.filePath(QStringLiteral("%1/System%2.%3").arg(folder).arg(i).arg(extension));
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir("now"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("ahead"));
    for (size_t i = 0; i < std::size(kSizes); ++i)
        ASSERT_TRUE(WriteDrawingWithBmp(kSizes[i], PaintDrawing, name("now", i, "emf")));
    {
        TwinsWrittenAhead twins;
        ASSERT_TRUE(TwinsWrittenAhead::Active());
        for (size_t i = 0; i < std::size(kSizes); ++i)
            ASSERT_TRUE(WriteDrawingWithBmp(kSizes[i], PaintDrawing, name("ahead", i, "emf")));
        EXPECT_EQ(twins.Finish(), QStringList{});
    }
    EXPECT_FALSE(TwinsWrittenAhead::Active());
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        SCOPED_TRACE(i);
        for (const char* extension : {"emf", "bmp"}) {
            const QByteArray written = ReadAll(name("now", i, extension));
            ASSERT_FALSE(written.isEmpty());
            EXPECT_EQ(ReadAll(name("ahead", i, extension)), written) << extension;
        }
    }
    EXPECT_EQ(QDir(dir.filePath("ahead")).entryList(QDir::Files | QDir::Hidden).size(),
              QDir(dir.filePath("now")).entryList(QDir::Files | QDir::Hidden).size());
}

// A twin that cannot take its place is known at once when a folder is already in its way, and
// told by the scope's end when one comes in its way after the drawing was painted; the other
// drawings of the scope are written all the same.
TEST(TwinsAhead, ATwinThatCannotBeWrittenIsToldForItsDrawing)
{
    struct Case
    {
        const char* what;
        bool inTheWayBefore; // else it comes while the writers wait
        bool answer;
    };
    for (const Case& c :
         {Case{"in the way before", true, false}, Case{"comes later", false, true}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString blocked = dir.filePath("System2.emf");
        const auto block = [&] {
            ASSERT_TRUE(QDir(dir.path()).mkdir("System2.bmp"));
        };
        if (c.inTheWayBefore)
            block();
        TwinsWrittenAhead twins;
        {
            const TwinWritersHeld held(c.inTheWayBefore ? std::function<void()>() : block);
            EXPECT_TRUE(
                WriteDrawingWithBmp(QSize(160, 100), PaintDrawing, dir.filePath("System1.emf")));
            EXPECT_EQ(WriteDrawingWithBmp(QSize(160, 100), PaintDrawing, blocked), c.answer);
            EXPECT_TRUE(
                WriteDrawingWithBmp(QSize(160, 100), PaintDrawing, dir.filePath("System3.emf")));
            EXPECT_EQ(twins.Finish(), c.answer ? QStringList{blocked} : QStringList{});
        }
        EXPECT_EQ(twins.Finish(), QStringList{}) << "told once";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"System1.bmp", "System1.emf", "System2.emf", "System3.bmp",
                               "System3.emf"}));
        EXPECT_TRUE(QFileInfo(dir.filePath("System2.bmp")).isDir());
    }
}
