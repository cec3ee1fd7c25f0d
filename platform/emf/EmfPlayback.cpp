#include "platform/emf/EmfPlayback.h"

#include "platform/emf/EmfFormat.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtEndian>
#include <cstdlib>
#include <emf2svg.h>

namespace {

// Two habits of the converter that misdraw our pictures, undone in its output:
// - it outlines a shape drawn without a pen with a 1 px line of its fill colour (written as
//   "1px"; a real pen's width is written as a plain number);
// - it turns text about a point one font height below the text's origin and moves the text
//   down by that height first, which misplaces every turned text; the origin is the point.
QByteArray RepairSvg(const QByteArray& svg)
{
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression penless(
        QStringLiteral(R"(stroke-width="1px" stroke="#[0-9A-Fa-f]{6}")"));
    text.replace(penless, QStringLiteral(R"(stroke="none")"));
    static const QRegularExpression turned(QStringLiteral(
        R"(rotate\((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\) translate\(0, (-?[0-9.]+)\))"));
    QString repaired;
    qsizetype done = 0;
    for (auto it = turned.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double originY = m.captured(3).toDouble() - m.captured(4).toDouble();
        repaired += text.mid(done, m.capturedStart() - done);
        repaired += QStringLiteral("rotate(%1, %2, %3)")
                        .arg(m.captured(1), m.captured(2), QString::number(originY, 'f', 4));
        done = m.capturedEnd();
    }
    repaired += text.mid(done);
    return repaired.toUtf8();
}

} // namespace

QByteArray EmfToSvg(const QByteArray& emf)
{
    const auto header = ReadEmfHeader(emf);
    if (!header) {
        return {};
    }
    // The converter scales the picture to this size; the frame gives the natural one.
    const QSize size = EmfFramePixelSize(*header);
    generatorOptions options{};
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = false;
    options.svgDelimiter = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    // The converter scales by the bounds; ours say the whole frame so that one unit stays one
    // pixel and the picture keeps its place.
    QByteArray input = emf;
    const qint32 box[] = {0, 0, size.width(), size.height()};
    for (int i = 0; i < 4; ++i) {
        qToLittleEndian<qint32>(box[i], input.data() + 8 + 4 * i);
    }
    char* svg = nullptr;
    size_t svgLength = 0;
    const int ok = emf2svg(input.data(), size_t(input.size()), &svg, &svgLength, &options);
    QByteArray out;
    if (ok && svg) {
        out = RepairSvg(QByteArray(svg, qsizetype(svgLength)));
    }
    std::free(svg);
    return out;
}

namespace {

// The converter writes clipping as SVG clip paths, which Qt's SVG renderer ignores. The
// drawing is therefore played in runs of elements that share a clip, each run with the
// painter clipped to its path.
struct SvgRun
{
    QString clipId; // empty: not clipped
    QString elements;
};

// The clip paths the converter writes: polygons of "M x,y L x,y ... Z".
QPainterPath ParsePolygonPath(const QString& d)
{
    QPainterPath path;
    QString tokens = d;
    tokens.replace(u',', u' ');
    const QStringList parts = tokens.split(u' ', Qt::SkipEmptyParts);
    QChar command = u'M';
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.size() == 1 && part[0].isLetter()) {
            command = part[0].toUpper();
            if (command == u'Z') {
                path.closeSubpath();
            }
            continue;
        }
        if (i + 1 >= parts.size()) {
            break;
        }
        const QPointF point(part.toDouble(), parts[++i].toDouble());
        if (command == u'M') {
            path.moveTo(point);
            command = u'L';
        } else {
            path.lineTo(point);
        }
    }
    return path;
}

// Reads a <defs> element up to its end: each <clipPath id> with its <path d>.
void ReadClipPaths(QXmlStreamReader& reader, QHash<QString, QPainterPath>& clips)
{
    QString id;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("defs")) {
            return;
        }
        if (!reader.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("clipPath")) {
            id = attributes.value(QStringLiteral("id")).toString();
        } else if (reader.name() == QLatin1String("path")) {
            clips.insert(id, ParsePolygonPath(attributes.value(QStringLiteral("d")).toString()));
        }
    }
}

QString ClipId(const QXmlStreamAttributes& attributes)
{
    const QString ref = attributes.value(QStringLiteral("clip-path")).toString();
    // url(#id)
    return ref.startsWith(QStringLiteral("url(#")) ? ref.mid(5).chopped(1) : QString();
}

// Splits the converter's document (<svg><g> elements </g></svg>) into its opening, its runs
// and the clip paths by id; false when it has another shape.
bool SplitSvg(const QString& svg, QString& opening, QList<SvgRun>& runs,
              QHash<QString, QPainterPath>& clips)
{
    QXmlStreamReader reader(svg);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 2 && opening.isEmpty()) {
                opening = svg.left(reader.characterOffset());
            } else if (depth == 3) {
                --depth;
                if (reader.name() == QLatin1String("defs")) {
                    ReadClipPaths(reader, clips);
                    continue;
                }
                // The reader is past the start tag; attribute values hold no '<'.
                const qint64 start = svg.lastIndexOf(u'<', reader.characterOffset() - 1);
                const QString clipId = ClipId(reader.attributes());
                reader.skipCurrentElement();
                const QString element = svg.mid(start, reader.characterOffset() - start);
                if (runs.isEmpty() || runs.constLast().clipId != clipId) {
                    runs.append({clipId, {}});
                }
                runs.last().elements += element;
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    return !reader.hasError() && !opening.isEmpty();
}

} // namespace

QImage PlayEmf(const QByteArray& emf, QSize size)
{
    if (size.isEmpty()) {
        return {};
    }
    const QString svg = QString::fromUtf8(EmfToSvg(emf));
    QString opening;
    QList<SvgRun> runs;
    QHash<QString, QPainterPath> clips;
    if (svg.isEmpty() || !SplitSvg(svg, opening, runs, clips)) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target(0, 0, size.width(), size.height());
    for (const SvgRun& run : runs) {
        QSvgRenderer renderer(
            QString(opening + run.elements + QStringLiteral("</g></svg>")).toUtf8());
        if (!renderer.isValid()) {
            return {};
        }
        painter.setClipping(false);
        if (!run.clipId.isEmpty()) {
            painter.setClipPath(clips.value(run.clipId));
        }
        renderer.render(&painter, target);
    }
    return image;
}
