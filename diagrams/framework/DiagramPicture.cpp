#include "diagrams/framework/DiagramPicture.h"

#include "core/image/EmfToBmp.h"
#include "diagrams/framework/Container.h"
#include "platform/emf/EmfDevice.h"
#include "platform/emf/EmfFormat.h"

#include <QPainter>
#include <algorithm>

DiagramRect DiagramPictureFrame(const CContainer& container)
{
    double right = 0;
    double bottom = 0;
    for (int i = 0; i < container.GetSize(); ++i) {
        right = std::max(right, container.GetAt(i)->Right());
        bottom = std::max(bottom, container.GetAt(i)->Bottom());
    }
    return DiagramRect{0, 0, int((right + 130) * 35), int((bottom + 2) * 35)};
}

QSize DiagramPicturePixels(const DiagramRect& frame)
{
    const auto pixels = [](int units, int screenPixels, int screenMillimeters) {
        return int(qint64(units) * screenPixels / (qint64(screenMillimeters) * 100));
    };
    return QSize(pixels(frame.Width(), kEmfScreenPixelsX, kEmfScreenMillimetersX),
                 pixels(frame.Height(), kEmfScreenPixelsY, kEmfScreenMillimetersY));
}

void PaintDiagram(QPainter& painter, const CContainer& container, double zoom)
{
    for (int i = 0; i < container.GetSize(); ++i) {
        container.GetAt(i)->DrawUnmarked(painter, zoom);
    }
}

QByteArray DiagramEmf(const CContainer& container)
{
    EmfDevice emf(DiagramPicturePixels(DiagramPictureFrame(container)));
    QPainter painter;
    if (!painter.begin(&emf)) {
        return {};
    }
    PaintDiagram(painter, container, 1.0);
    painter.end();
    return emf.data();
}

bool WriteDiagramEmf(const CContainer& container, const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    return SaveEmfFile(DiagramEmf(container), path);
}

bool WriteDiagramWithBmp(const CContainer& container, const QString& emfPath)
{
    return WriteDrawingWithBmp(
        DiagramPicturePixels(DiagramPictureFrame(container)),
        [&](QPainter& painter) { PaintDiagram(painter, container, 1.0); }, emfPath);
}
