// svg2bmp <in.svg> <out.bmp> <width> <height>
// Renders an SVG picture on white into a 24-bit Windows bitmap of the given size.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    // Build machines have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: svg2bmp <in.svg> <out.bmp> <width> <height>\n");
        return 2;
    }
    bool okW = false;
    bool okH = false;
    const int width = args[3].toInt(&okW);
    const int height = args[4].toInt(&okH);
    if (!okW || !okH || width <= 0 || height <= 0) {
        std::fprintf(stderr, "svg2bmp: width and height must be positive integers\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2bmp: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Qt's BMP writer stores 24-bit pixels for an RGB888 image.
    if (!image.save(args[2], "BMP")) {
        std::fprintf(stderr, "svg2bmp: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
