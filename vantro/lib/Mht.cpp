#include "vantro/lib/Mht.h"

#include <QList>
#include <QStringDecoder>

namespace {

struct Part
{
    QList<std::pair<QByteArray, QByteArray>> headers; // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers)
            if (key == name)
                return value;
        return {};
    }
};

// Headers end at the first empty line; a line starting with a blank continues the last one.
Part ParsePart(const QByteArray& text)
{
    Part part;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        QByteArray line = text.mid(pos, end - pos);
        pos = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            break;
        if ((line.startsWith(' ') || line.startsWith('\t')) && !part.headers.isEmpty()) {
            part.headers.last().second += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            part.headers.append(
                {line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    part.body = pos < text.size() ? text.mid(pos) : QByteArray();
    return part;
}

// The value of a parameter of a header ("boundary" of a content type), quotes removed.
QByteArray Parameter(const QByteArray& header, const QByteArray& name)
{
    const QList<QByteArray> items = header.split(';');
    for (qsizetype i = 1; i < items.size(); ++i) {
        const QByteArray item = items[i].trimmed();
        const qsizetype eq = item.indexOf('=');
        if (eq < 0 || item.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray value = item.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

QByteArray MediaType(const QByteArray& contentType)
{
    return contentType.split(';').first().trimmed().toLower();
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray DecodeQuotedPrintable(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '=') {
            out += c;
            continue;
        }
        // "=" at a line's end joins the lines; "=XX" is a byte.
        if (i + 1 < text.size() && text[i + 1] == '\n') {
            i += 1;
            continue;
        }
        if (i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') {
            i += 2;
            continue;
        }
        const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            out += c; // a lone "=" stays as it is
            continue;
        }
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

QByteArray DecodeBody(const Part& part)
{
    const QByteArray encoding = part.header("content-transfer-encoding").trimmed().toLower();
    if (encoding == "base64")
        return QByteArray::fromBase64(part.body);
    if (encoding == "quoted-printable")
        return DecodeQuotedPrintable(part.body);
    return part.body;
}

QString DecodeText(const QByteArray& bytes, const QByteArray& contentType)
{
    const QByteArray charset = Parameter(contentType, "charset");
    QStringDecoder decoder(charset.isEmpty() ? QByteArray("UTF-8") : charset);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

QString Unbracketed(const QByteArray& id)
{
    QByteArray text = id.trimmed();
    if (text.startsWith('<') && text.endsWith('>'))
        text = text.mid(1, text.size() - 2);
    return QString::fromUtf8(text);
}

// The parts between the boundary lines of a multipart body.
QList<QByteArray> SplitParts(const QByteArray& body, const QByteArray& boundary)
{
    QList<QByteArray> parts;
    const QByteArray marker = "--" + boundary;
    qsizetype pos = body.indexOf(marker);
    while (pos >= 0) {
        qsizetype start = pos + marker.size();
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype lineEnd = body.indexOf('\n', start);
        if (lineEnd < 0)
            break;
        start = lineEnd + 1;
        const qsizetype next = body.indexOf(marker, start);
        QByteArray content = body.mid(start, next < 0 ? -1 : next - start);
        // The line break before the next boundary belongs to the boundary.
        if (content.endsWith('\n'))
            content.chop(1);
        if (content.endsWith('\r'))
            content.chop(1);
        parts.append(content);
        pos = next;
    }
    return parts;
}

} // namespace

CMhtDocument DecodeMht(const QByteArray& data)
{
    CMhtDocument document;
    if (data.trimmed().startsWith('<')) {
        // A page saved as plain HTML.
        document.html = QString::fromUtf8(data);
        document.ok = true;
        return document;
    }
    const Part top = ParsePart(data);
    const QByteArray contentType = top.header("content-type");
    if (!MediaType(contentType).startsWith("multipart/")) {
        if (MediaType(contentType) == "text/html") {
            document.html = DecodeText(DecodeBody(top), contentType);
            document.ok = true;
        }
        return document;
    }
    const QByteArray boundary = Parameter(contentType, "boundary");
    if (boundary.isEmpty())
        return document;
    const QString start = Unbracketed(Parameter(contentType, "start"));
    for (const QByteArray& text : SplitParts(top.body, boundary)) {
        const Part part = ParsePart(text);
        const QByteArray type = part.header("content-type");
        const QString id = Unbracketed(part.header("content-id"));
        const bool isRoot =
            start.isEmpty() ? MediaType(type) == "text/html" && !document.ok : id == start;
        if (isRoot && !document.ok) {
            document.html = DecodeText(DecodeBody(part), type);
            document.ok = true;
            continue;
        }
        document.resources.append({MediaType(type),
                                   QString::fromUtf8(part.header("content-location")), id,
                                   DecodeBody(part)});
    }
    return document;
}
