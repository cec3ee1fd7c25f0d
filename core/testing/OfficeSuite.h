#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Reads our documents back through a real office suite: LibreOffice converts them without a
// desktop (its own user profile in a temporary folder, one per test process, so tests never
// touch the user's), and poppler extracts the PDF's text. Tests skip with Reason() where the suite
// is absent.
namespace OfficeSuite {

// Empty when documents can be converted; otherwise why not, for GTEST_SKIP().
QString Reason();

// Converts a document into outDir with the filter given ("pdf", "csv", "png"), as
// `soffice --headless --convert-to`, handing it the document's path as other programs know it
// (ShownPath); the converted file's path, empty on failure (with the suite's output in *error).
QString Convert(const QString& document, const QString& format, const QString& outDir,
                QString* error);
// The same for several documents in one start of the suite (each start costs seconds); the
// converted files in the documents' order, empty when any failed.
QStringList Convert(const QStringList& documents, const QString& format, const QString& outDir,
                    QString* error);

// The text of a PDF in reading order (pdftotext -layout); empty on failure.
QString PdfText(const QString& pdf);

// Readers of a PDF's text as viewers and search tools read it, each with rules of its own
// for where a word ends: poppler (pdftotext -layout), MuPDF (mutool draw -F txt) and
// pdfminer (pdf2txt).
enum class PdfReader
{
    Poppler,
    MuPdf,
    PdfMiner
};
inline constexpr PdfReader kPdfReaders[] = {PdfReader::Poppler, PdfReader::MuPdf,
                                            PdfReader::PdfMiner};
QString ReaderName(PdfReader reader);
// Empty when the reader is installed; otherwise why not, for GTEST_SKIP().
QString ReaderReason(PdfReader reader);
// The text of a PDF as the reader gives it; empty on failure.
QString PdfText(const QString& pdf, PdfReader reader);

// A word of a PDF as poppler places it: its page (from 1), the page's size and the word's box,
// in points from the page's top left corner.
struct PdfWord
{
    int page = 0;
    QSizeF pageSize;
    QRectF box;
    QString text;
};

// Every word of a PDF with its box (pdftotext -bbox); empty on failure.
QList<PdfWord> PdfWords(const QString& pdf);

// How often the word stands whole in a PDF's text: blanks or a line's ends either side, never
// cut by a line's end inside it.
qsizetype WholeWordCount(const QString& text, const QString& word);

// Characters that show nothing: the soft hyphen, the Mongolian vowel separator, zero-width
// spaces, joiners and marks, the word joiner and the invisible operators, the byte order mark. None
// belongs inside a word of our documents, where it would hide the word from a search and split it
// for a reader.
const QRegularExpression& Invisible();

// The texts of a document's XML part element by element (w:t of a Word document, the t of a
// sheet's cell), as the document's reader takes them; empty when the part is no XML.
QStringList XmlTexts(const QByteArray& xml);

// The first page of a PDF as a PNG at the resolution given (pdftoppm); false on failure.
bool RenderFirstPage(const QString& pdf, const QString& png, int dpi = 110);
// The same for the page given, counted from 1.
bool RenderPage(const QString& pdf, int page, const QString& png, int dpi = 110);

// The rows of a CSV file as LibreOffice writes it (comma separated, texts quoted).
QList<QStringList> ReadCsv(const QString& path);

} // namespace OfficeSuite
