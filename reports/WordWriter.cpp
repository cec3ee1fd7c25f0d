#include "reports/WordWriter.h"

#include "core/base/Table.h"
#include "platform/office/WordDocument.h"
#include "reports/ReportPictures.h"

#include <QImageReader>
#include <algorithm>

namespace {

// The file a picture is read from: a drawing's bitmap twin.
QString PictureSource(const QString& path)
{
    QString twin = path;
    return twin.replace(QStringLiteral(".emf"), QStringLiteral(".bmp"), Qt::CaseInsensitive);
}

} // namespace

void CWordWriter::WriteWordText(const QString& text, const QString& style)
{
    m_Document.WriteText(text, style);
}

WordTable* CWordWriter::AddWordTable(int rows, int columns)
{
    return m_Document.AddTable(rows, columns);
}

WordTable* CWordWriter::AddWordTable(const CTable& table)
{
    WordTable* word = AddWordTable(table.GetRowCount(), table.GetColumnCount());
    if (!word)
        return nullptr;
    for (int row = 0; row < table.GetRowCount(); ++row)
        for (int column = 0; column < table.GetColumnCount(); ++column)
            SetWordTableCell(row + 1, column + 1, table.GetItem(row, column), word);
    return word;
}

bool CWordWriter::InsertWordPicture(const QString& path, bool landscape)
{
    const std::optional<QSize> size = GetWordPictureSize(path);
    if (!size)
        return false;
    // The report's copy is the PNG the document holds already: encoding a drawing again takes a
    // while.
    const QString source = PictureSource(path);
    const QString copy = CurrentPictureCopy(source);
    std::optional<WordPicture> picture = WordPicture::fromFile(copy.isEmpty() ? source : copy);
    if (!picture)
        return false;
    const QSize fitted = FitWordPictureSize(landscape, *size);
    picture->widthPoints = std::max(1, fitted.width());
    picture->heightPoints = std::max(1, fitted.height());
    m_Document.InsertPicture(*picture);
    return true;
}

void CWordWriter::SectionBreak(bool landscape)
{
    m_Document.InsertSectionBreak(
        landscape ? PageOrientation::Landscape : PageOrientation::Portrait, SectionStart::NextPage);
}

void SetWordTableCell(int row, int column, const QString& text, WordTable* table)
{
    if (table)
        table->SetCell(row, column, text);
}

void AutoFitWordTable(WordTable* table)
{
    if (table)
        table->autoFit = true;
}

std::optional<QSize> GetWordPictureSize(const QString& path)
{
    const QSize pixels = QImageReader(PictureSource(path)).size();
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return std::nullopt;
    return QSize(int(pixels.width() * 0.75), int(pixels.height() * 0.75));
}

QSize FitWordPictureSize(bool landscape, QSize size)
{
    const QSize box = landscape ? QSize(651, 354) : QSize(354, 606);
    const double rw = double(size.width()) / box.width();
    const double rh = double(size.height()) / box.height();
    if (rw <= 1 && rh <= 1)
        return size;
    const double r = std::max(rw, rh);
    return QSize(int(size.width() / r), int(size.height() / r));
}
