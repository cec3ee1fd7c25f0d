#include "core/ui/PrintBitmap.h"

#include "core/testing/InteractionRecorder.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Answers the print dialog with a PDF printer, a printer that does not exist, or a cancel.
class PrinterChoice : public InteractionRecorder
{
public:
    enum Answer
    {
        Pdf,
        Missing,
        Cancel
    };
    Answer answer = Pdf;
    QString pdfPath;

    bool choosePrinter(QObject*, QPrinter* printer) override
    {
        ++printerRequests;
        if (answer == Pdf) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdfPath);
        } else if (answer == Missing) {
            printer->setOutputFormat(QPrinter::NativeFormat);
            printer->setPrinterName("no-such-printer-here");
        }
        return answer != Cancel;
    }
};

} // namespace

TEST(PrintBitmapFile, OutcomesByChoiceAndFile)
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath("System1.bmp");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(bmp, "BMP"));

    struct Case
    {
        PrinterChoice::Answer answer;
        const char* file;
        bool printed;
        QStringList messages;
    };
    const Case cases[] = {
        {PrinterChoice::Pdf, "System1.bmp", true, {}},
        {PrinterChoice::Cancel, "System1.bmp", false, {}},
        {PrinterChoice::Pdf, "missing.bmp", false, {"Error loading bitmap!"}},
        {PrinterChoice::Missing, "System1.bmp", false, {"No printer found!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        PrinterChoice user;
        user.answer = c.answer;
        user.pdfPath = dir.filePath("out.pdf");
        QFile::remove(user.pdfPath);
        PrintBitmapFile(dir.filePath(c.file));
        EXPECT_EQ(user.printerRequests, 1);
        EXPECT_EQ(user.messageTexts(), c.messages);
        QFile pdf(user.pdfPath);
        EXPECT_EQ(pdf.exists(), c.printed);
        if (c.printed) {
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            EXPECT_TRUE(pdf.read(5) == "%PDF-");
            EXPECT_GT(pdf.size(), 500);
        }
    }
}
