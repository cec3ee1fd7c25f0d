/*
 * Runs external tools as child processes and turns what they produce into values a test can
 * compare. Run() is the common path: it starts a program, waits for it, hands back its output as
 * text and reports success. Conversions and page renders also need their output file to exist
 * afterwards, while the PDF readers take their result from standard output. The XML and CSV
 * parsers and the pattern helpers work on data already produced and start no process.
 */
#include "core/testing/OfficeSuite.h"

#include "core/base/ResultsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

namespace OfficeSuite {

namespace {

// Waits for the tool however long a loaded machine makes it take; a tool that hangs is ended
// by the test's own time limit. The output holds its messages too unless only what it writes
// out is asked for.
enum class Output
{
    WithMessages,
    Only
};
bool Run(const QString& program, const QStringList& arguments, QString* output,
         Output channels = Output::WithMessages)
{
    QProcess process;
    // Without merging, standard error stays in a channel of its own, which is never read here, so
    // readAllStandardOutput() returns the tool's data alone.
    if (channels == Output::WithMessages)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(-1);
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Three things must hold: the program started and ended, it did not crash, and it returned 0.
    // A program that cannot be started makes waitForFinished() return false. The output is filled
    // in before this, so a caller has the messages of a failed run too.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

QString Reason()
{
    for (const char* tool : {"soffice", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)")
                .arg(QLatin1String(tool));
    return {};
}

QStringList Convert(const QStringList& documents, const QString& format, const QString& outDir,
                    QString* error)
{
    // One profile for the process: the suite's first start in a new profile costs many
    // seconds, a start in a profile it has made already a few.
    static const QTemporaryDir profile;
    // The suite finds a results document by its folder's name, as the desktop does.
    QStringList named;
    for (const QString& document : documents)
        named << ShownPath(document);
    const QStringList arguments = QStringList{QStringLiteral("-env:UserInstallation=") +
                                                  QUrl::fromLocalFile(profile.path()).toString(),
                                              QStringLiteral("--headless"),
                                              QStringLiteral("--norestore"),
                                              QStringLiteral("--convert-to"),
                                              format,
                                              QStringLiteral("--outdir"),
                                              outDir} +
                                  named;
    QString output;
    const bool ok = Run(QStringLiteral("soffice"), arguments, &output);
    QStringList converted;
    for (const QString& document : documents) {
        // Works out the name the suite gives its output: the document's name without its last
        // suffix, plus the part of the format before the first colon. "a.b.docx" with a format of
        // "csv:X:Y" gives "a.b.csv". Two documents such as a.docx and a.odt would share one output
        // name, so the documents of one call need different base names.
        converted << QDir(outDir).filePath(QFileInfo(document).completeBaseName() + u'.' +
                                           format.section(u':', 0, 0));
        // The exit code alone is not relied on: each expected file must exist as well. One missing
        // file empties the whole result, so a caller never gets a list shorter than the one it
        // passed in.
        if (!ok || !QFileInfo::exists(converted.last())) {
            if (error)
                *error = output;
            return {};
        }
    }
    return converted;
}

QString Convert(const QString& document, const QString& format, const QString& outDir,
                QString* error)
{
    const QStringList converted = Convert(QStringList{document}, format, outDir, error);
    return converted.isEmpty() ? QString() : converted.front();
}

QString PdfText(const QString& pdf)
{
    return PdfText(pdf, PdfReader::Poppler);
}

namespace {

struct ReaderCommand
{
    const char* name;
    const char* program;
    QStringList arguments; // the PDF follows
};

// The one table of how each reader is called; the name, the installed check and the text
// extraction all draw on it. A new PdfReader value needs a case here, or it falls through to a
// command with null names.
ReaderCommand Command(PdfReader reader)
{
    switch (reader) {
    case PdfReader::Poppler:
        return {"poppler", "pdftotext", {QStringLiteral("-layout")}};
    case PdfReader::MuPdf:
        return {"MuPDF",
                "mutool",
                {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-F"),
                 QStringLiteral("txt"), QStringLiteral("-o"), QStringLiteral("-")}};
    case PdfReader::PdfMiner:
        return {"pdfminer", "pdf2txt", {}};
    }
    return {};
}

} // namespace

QString ReaderName(PdfReader reader)
{
    return QLatin1String(Command(reader).name);
}

QString ReaderReason(PdfReader reader)
{
    const ReaderCommand command = Command(reader);
    if (QStandardPaths::findExecutable(QLatin1String(command.program)).isEmpty())
        return QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)")
            .arg(QLatin1String(command.program));
    return {};
}

QString PdfText(const QString& pdf, PdfReader reader)
{
    const ReaderCommand command = Command(reader);
    QStringList arguments = command.arguments;
    arguments << pdf;
    // pdftotext writes to the file named after the PDF's, "-" for its output.
    if (reader == PdfReader::Poppler)
        arguments << QStringLiteral("-");
    QString text;
    // Notes such as MuPDF's on colour management are no part of the text.
    return Run(QLatin1String(command.program), arguments, &text, Output::Only) ? text : QString();
}

QList<PdfWord> PdfWords(const QString& pdf)
{
    QString xhtml;
    // Its notes (such as a blank page's "No word list") are no part of the word list.
    if (!Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")},
             &xhtml, Output::Only))
        return {};
    QList<PdfWord> words;
    // One PdfWord is reused for the whole document: the page number and size set at a page element
    // carry over to each word copied from it. The number starts at 0 and goes up at each page
    // start, so the first page is 1 and a page without words still counts.
    PdfWord word;
    QXmlStreamReader reader(xhtml);
    const auto number = [&reader](const char* name) {
        return reader.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("page")) {
            ++word.page;
            word.pageSize = QSizeF(number("width"), number("height"));
        } else if (reader.name() == QLatin1String("word")) {
            word.box = QRectF(QPointF(number("xMin"), number("yMin")),
                              QPointF(number("xMax"), number("yMax")));
            // Reads on to the word's end tag, so the attributes must be taken before this call;
            // afterwards the reader no longer stands on the start tag.
            word.text = reader.readElementText();
            words << word;
        }
    }
    // Malformed output yields an empty list rather than the words read up to the error.
    return reader.hasError() ? QList<PdfWord>() : words;
}

qsizetype WholeWordCount(const QString& text, const QString& word)
{
    // The lookarounds test the neighbouring characters without consuming them, so one blank can
    // serve two matches: "ab ab" counts 2 for "ab". "ab," counts 0, since the comma is not a
    // blank. Escaping makes characters such as "." or "(" in the word match literally.
    return text.count(QRegularExpression(
        QStringLiteral("(?<!\\S)") + QRegularExpression::escape(word) + QStringLiteral("(?!\\S)")));
}

const QRegularExpression& Invisible()
{
    // Compiled once, on the first call, and shared by reference from then on.
    static const QRegularExpression invisible(
        QStringLiteral("[\\x{00ad}\\x{180e}\\x{200b}-\\x{200f}\\x{2060}-\\x{2064}\\x{feff}]"));
    return invisible;
}

QStringList XmlTexts(const QByteArray& xml)
{
    QStringList texts;
    QString text;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters()) {
            // The reader may deliver one run of text in several pieces, so they are joined until a
            // token of another kind ends the run. For <a>x</a><b>y</b> this gives "x" and "y".
            // Blanks between elements are characters too and make entries of their own.
            text += reader.text();
        } else if (!text.isEmpty()) {
            texts << text;
            text.clear();
        }
    }
    return reader.hasError() ? QStringList() : texts;
}

bool RenderFirstPage(const QString& pdf, const QString& png, int dpi)
{
    return RenderPage(pdf, 1, png, dpi);
}

bool RenderPage(const QString& pdf, int page, const QString& png, int dpi)
{
    // pdftoppm adds ".png" to the name it is given, so the suffix is taken off first: "out/p.png"
    // is passed as "out/p". A name without the suffix gets it, and the file checked below is the
    // one with the suffix.
    const QString stem = png.endsWith(QLatin1String(".png")) ? png.chopped(4) : png;
    return Run(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QStringLiteral("-singlefile"), pdf, stem},
               nullptr) &&
           QFileInfo::exists(stem + QStringLiteral(".png"));
}

QList<QStringList> ReadCsv(const QString& path)
{
    QFile file(path);
    QList<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QString text = QString::fromUtf8(file.readAll());
    QStringList row;
    QString field;
    bool quoted = false;
    // A small state machine: inside quotes, commas and line breaks belong to the field; outside,
    // they end it. The line "a ""b"", c",1 gives two fields, a "b", c and 1.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // A doubled quote stands for one quote character; the index skips the second so that
            // it does not close the field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    // Ends a last row that has no line break after it. The row is checked as well as the field, so
    // that "a," at the end of the file still gives two fields, the second one empty.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

} // namespace OfficeSuite
