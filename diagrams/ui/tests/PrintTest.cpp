#include "diagrams/framework/DiagramPicture.h"
#include "diagrams/ui/tests/WindowFixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

using PrintTest = WindowTest;

TEST_F(PrintTest, PrintsTheEntitiesToPdf)
{
    Box(20, 20, 120, 80, "a")->Select(true);
    Box(150, 20, 250, 80, "b");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("diagram.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printer));
        wnd.Print(painter, QRect(0, 0, printer.width(), printer.height()), 4.0);
        painter.end();
    }
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Type /Page"));
    EXPECT_TRUE(container.GetAt(0)->IsSelected()); // printing keeps the selection

    // What Print draws is the diagram without markers, at the zoom asked.
    QImage printed(520, 200, QImage::Format_RGB32);
    printed.fill(Qt::white);
    {
        QPainter p(&printed);
        wnd.Print(p, printed.rect(), 2.0);
    }
    EXPECT_EQ(printed.pixelColor(40, 40), QColor(Qt::black));   // a's corner at (40, 40)
    EXPECT_EQ(printed.pixelColor(120, 100), QColor(Qt::white)); // inside a
    EXPECT_EQ(printed.pixelColor(37, 100), QColor(Qt::white));  // no left-middle marker
    EXPECT_EQ(printed.pixelColor(300, 100), QColor(Qt::black)); // b's left edge
}

TEST_F(PrintTest, EditorWritesItsMetafileAndRemovesSingleEntities)
{
    CEntity* a = Box(20, 20, 120, 80, "a");
    Box(150, 20, 250, 80, "b");
    QTemporaryDir dir;
    const QString emf = dir.filePath("System1_Electric.emf");
    EXPECT_TRUE(wnd.ExportEmf(emf));
    EXPECT_TRUE(QFile::exists(emf));
    EXPECT_FALSE(wnd.ExportEmf(QString()));
    EXPECT_FALSE(wnd.ExportEmf(dir.filePath("no/such/folder/x.emf")));

    wnd.RemoveObject(a);
    EXPECT_EQ(Order(), QStringList({"b"}));
    CEntity stranger;
    wnd.RemoveObject(&stranger);
    wnd.RemoveObject(nullptr);
    EXPECT_EQ(Order(), QStringList({"b"}));
}
