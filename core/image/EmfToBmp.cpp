#include "core/image/EmfToBmp.h"

#include "core/base/AppPaths.h"
#include "core/image/CopiesAhead.h"
#include "core/image/Dib.h"
#include "platform/emf/EmfDevice.h"
#include "platform/emf/EmfFormat.h"
#include "platform/emf/EmfPlayback.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <vector>

namespace {

constexpr int kBitmapDepth = 24;
const QString kEmfSuffix = QStringLiteral(".emf");
thread_local int t_canvasesTaken = 0;

// The bitmap twin of a metafile path; empty for a path that names no metafile.
QString BmpTwin(const QString& emfPath)
{
    const QString name = FileNameOfPath(emfPath);
    if (!name.endsWith(kEmfSuffix, Qt::CaseInsensitive) || name.size() == kEmfSuffix.size())
        return {};
    return emfPath.left(emfPath.size() - kEmfSuffix.size()) + QStringLiteral(".bmp");
}

// The white picture a twin is painted on, valid until the next call on this thread. Its memory
// is kept from one drawing to the next: fresh megabytes for each drawing cost more than
// painting it.
QImage TwinCanvas(QSize size)
{
    thread_local std::vector<uchar> memory;
    const size_t bytes = size_t(size.width()) * 4 * size_t(size.height());
    if (memory.size() < bytes) {
        memory = std::vector<uchar>(bytes);
        ++t_canvasesTaken;
    }
    QImage canvas(memory.data(), size.width(), size.height(), size.width() * 4,
                  QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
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
    QImage picture = TwinCanvas(EmfFramePixelSize(*header));
    if (!painter.begin(&picture))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    if (!WriteBitmapFile(bmp, picture, kBitmapDepth))
        return false;
    if (CopyTwinsAhead::Active())
        StartPictureCopy(bmp, bmp.left(bmp.size() - 4) + QStringLiteral(".png"));
    return true;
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
    return WriteBitmapFile(ResolveAppPath(bmpPath, PathUse::Write), picture, kBitmapDepth) ? 1 : 0;
}

void FillWhite(QPainter& painter)
{
    const QRectF area = painter.hasClipping()
                            ? painter.clipBoundingRect()
                            : QRectF(0, 0, painter.device()->width(), painter.device()->height());
    painter.fillRect(area, Qt::white);
}

int TwinCanvasesTaken()
{
    return t_canvasesTaken;
}
