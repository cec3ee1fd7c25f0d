#include "platform/emf/EmfPlayback.h"

#include "platform/emf/EmfFormat.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdlib>
#include <emf2svg.h>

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
        out = QByteArray(svg, qsizetype(svgLength));
    }
    std::free(svg);
    return out;
}

QImage PlayEmf(const QByteArray& emf, QSize size)
{
    if (size.isEmpty()) {
        return {};
    }
    const QByteArray svg = EmfToSvg(emf);
    QSvgRenderer renderer(svg);
    if (svg.isEmpty() || !renderer.isValid()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return image;
}
