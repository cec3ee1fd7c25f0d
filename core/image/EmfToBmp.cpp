#include "core/image/EmfToBmp.h"

#include "core/base/AppPaths.h"
#include "core/image/Dib.h"
#include "platform/emf/EmfDevice.h"
#include "platform/emf/EmfFormat.h"
#include "platform/emf/EmfPlayback.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace {

constexpr int kBitmapDepth = 24;
const QString kEmfSuffix = QStringLiteral(".emf");

// The bitmap twin of a metafile path; empty for a path that names no metafile.
QString BmpTwin(const QString& emfPath)
{
    const QString name = FileNameOfPath(emfPath);
    if (!name.endsWith(kEmfSuffix, Qt::CaseInsensitive) || name.size() == kEmfSuffix.size())
        return {};
    return emfPath.left(emfPath.size() - kEmfSuffix.size()) + QStringLiteral(".bmp");
}

} // namespace

bool ConvertEmfFileToBmp(const QString& emfPath)
{
    const QString real = ResolveAppPath(emfPath, PathUse::Read);
    const QString bmp = BmpTwin(real);
    return !bmp.isEmpty() && ConvertEmfToBmp(real, bmp);
}

bool WriteDrawingWithBmp(QSize size, const std::function<void(QPainter&)>& paint,
                         const QString& emfPath)
{
    const QString real = ResolveAppPath(emfPath, PathUse::Write);
    const QString bmp = BmpTwin(real);
    if (bmp.isEmpty())
        return false;
    EmfDevice device(size);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paint(painter);
    painter.end();
    const QByteArray emf = device.data();
    const auto header = ReadEmfHeader(emf);
    if (!header)
        return false;
    const QFileInfo written(real);
    const QFileInfo twin(bmp);
    QFile old(real);
    if (twin.exists() && written.exists() && twin.lastModified() >= written.lastModified() &&
        old.size() == emf.size() && old.open(QIODevice::ReadOnly) && old.readAll() == emf)
        return true;
    old.close();
    if (!SaveEmfFile(emf, real))
        return false;
    QImage picture(EmfFramePixelSize(*header), QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (!painter.begin(&picture))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    const QByteArray dib = BitmapToDib(picture, kBitmapDepth);
    return !dib.isEmpty() && WriteDibFile(bmp, dib);
}

bool ConvertEmfToBmp(const QString& emfPath, const QString& bmpPath)
{
    return RenderEmfToBmp(emfPath, bmpPath) == 1;
}

int RenderEmfToBmp(const QString& emfPath, const QString& bmpPath)
{
    QFile file(ResolveAppPath(emfPath, PathUse::Read));
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray emf = file.readAll();
    const auto header = ReadEmfHeader(emf);
    if (!header) {
        return 0;
    }
    const QSize size = EmfFramePixelSize(*header);
    const QImage picture = PlayEmf(emf, size);
    if (picture.isNull()) {
        return 0;
    }
    const QByteArray dib = BitmapToDib(picture, kBitmapDepth);
    if (dib.isEmpty()) {
        return 0;
    }
    return WriteDibFile(ResolveAppPath(bmpPath, PathUse::Write), dib) ? 1 : 0;
}

void FillWhite(QPainter& painter)
{
    const QRectF area = painter.hasClipping()
                            ? painter.clipBoundingRect()
                            : QRectF(0, 0, painter.device()->width(), painter.device()->height());
    painter.fillRect(area, Qt::white);
}
