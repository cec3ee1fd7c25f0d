#include "reports/HtmlTemplate.h"

#include "core/base/AppPaths.h"
#include "core/base/Files.h"

#include <QFile>

namespace {

const QString kPageStart = QStringLiteral("[HTML_BODY]");
const QString kEnd = QStringLiteral("[END]");
const QString kTable = QStringLiteral("[TABLE]");
const QString kHeader = QStringLiteral("[HEADER]");
const QString kData = QStringLiteral("[DATA]");
const QString kDataHeader1 = QStringLiteral("[DATAHEADER1]");
const QString kDataHeader2 = QStringLiteral("[DATAHEADER2]");

// The text from `from` up to the first `marker` at or after it; empty when the marker is
// missing.
QString UpTo(const QString& text, qsizetype from, const QString& marker)
{
    const qsizetype end = text.indexOf(marker, from);
    return end < 0 ? QString() : text.mid(from, end - from);
}

} // namespace

QString CHtmlTemplate::PathFor(const QString& language)
{
    const QString own =
        ResolveAppPath(QStringLiteral("style\\Html_") + language + QStringLiteral(".dat"));
    if (!language.isEmpty() && FileExists(own))
        return own;
    return ResolveAppPath(QStringLiteral("style\\Html.dat"));
}

bool CHtmlTemplate::Read(const QString& path)
{
    m_szPath = path;
    QFile file(path);
    m_bRead = file.open(QIODevice::ReadOnly);
    m_szText = m_bRead ? QString::fromUtf8(file.readAll()) : QString();
    return m_bRead;
}

void CHtmlTemplate::SetText(const QString& text)
{
    m_szText = text;
    m_bRead = true;
}

bool CHtmlTemplate::HasPageSection() const
{
    return m_szText.contains(kPageStart);
}

QString CHtmlTemplate::PageSection() const
{
    const qsizetype start = m_szText.indexOf(kPageStart);
    if (start < 0)
        return QString();
    return UpTo(m_szText, start + kPageStart.size(), kEnd);
}

bool CHtmlTemplate::ReadTableStyle(int style, CHtmlTablePieces& pieces) const
{
    const QString label = QStringLiteral("[%1_").arg(style);
    const qsizetype at = m_szText.indexOf(label);
    if (at < 0)
        return false;
    const qsizetype table = m_szText.indexOf(kTable, at);
    if (table < 0)
        return false;
    // The section, "[END]" included; empty without an end.
    const qsizetype end = m_szText.indexOf(kEnd, table);
    const QString s = end < 0 ? QString() : m_szText.mid(table, end + kEnd.size() - table);

    auto after = [&s](const QString& marker, qsizetype from = 0) -> qsizetype {
        const qsizetype found = s.indexOf(marker, from);
        return found < 0 ? -1 : found + marker.size();
    };
    auto piece = [&s](qsizetype from, const QString& endMarker) {
        return from < 0 ? QString() : UpTo(s, from, endMarker);
    };

    const qsizetype tableStart = after(kTable);
    pieces.m_szTablePiece = piece(tableStart, kHeader);
    const qsizetype header = after(kHeader, std::max<qsizetype>(tableStart, 0));
    pieces.m_szHeaderPiece = piece(header, kData);
    const qsizetype d = after(kData, std::max<qsizetype>(header, 0));
    if (d < 0) {
        pieces.m_szDataPiece.clear();
        return true;
    }
    if (s.indexOf(kDataHeader2, d) >= 0) {
        pieces.m_szDataPiece = piece(d, kDataHeader1);
        const qsizetype first = after(kDataHeader1, d);
        pieces.m_szDataHeader1Piece = piece(first, kDataHeader2);
        pieces.m_szDataHeader2Piece =
            piece(after(kDataHeader2, std::max<qsizetype>(first, d)), kEnd);
    } else if (s.indexOf(kDataHeader1, d) >= 0) {
        pieces.m_szDataPiece = piece(d, kDataHeader1);
        pieces.m_szDataHeader1Piece = piece(after(kDataHeader1, d), kEnd);
    } else {
        pieces.m_szDataPiece = piece(d, kEnd);
    }
    return true;
}
