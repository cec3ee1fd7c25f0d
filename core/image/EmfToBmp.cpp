/*
 * Turns drawings into metafiles and 24-bit bitmap twins. WriteDrawingWithBmp records the drawing
 * in memory, compares it with the files on disk, and only when they differ or the twin is stale
 * replaces the metafile and paints the drawing again for the twin, written here or by a worker.
 * The Convert functions instead play an existing metafile into a bitmap.
 */
#include "core/image/EmfToBmp.h"

#include "core/base/AppPaths.h"
#include "core/base/ReplaceFile.h"
#include "core/image/CopiesAhead.h"
#include "core/image/Dib.h"
#include "core/image/TwinsAhead.h"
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
    // A file called just ".emf" has no name before the suffix and counts as no metafile. Otherwise
    // plan.EMF gives plan.bmp in the same folder.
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
    // The paint function runs here for the metafile and again below for the bitmap, so it must
    // draw the same both times.
    paint(painter);
    painter.end();
    const QByteArray emf = device.data();
    const auto header = ReadEmfHeader(emf);
    if (!header)
        return false;
    // Neither file is forced to disk: after a power cut either may be short or empty, which
    // these checks take as stale, so both are written again.
    const QSize pixels = EmfFramePixelSize(*header);
    // A worker may still be busy with this twin from an earlier call, so its date and size are
    // read only after the wait.
    WaitForTwinAt(bmp);
    const QFileInfo written(real);
    const QFileInfo twin(bmp);
    QFile old(real);
    // The dates and sizes are compared first; the old metafile is read only when they all agree. A
    // twin older than its metafile is stale.
    if (twin.exists() && written.exists() && twin.lastModified() >= written.lastModified() &&
        twin.size() == BitmapFileSize(pixels, kBitmapDepth) && old.size() == emf.size() &&
        old.open(QIODevice::ReadOnly) && old.readAll() == emf)
        return true;
    // The comparison may have left the old file open, and on Windows an open file can block its
    // own replacement.
    old.close();
    if (!ReplaceFile(real, DiskSync::Deferred, LinkAtName::Replaced,
                     [&](QIODevice& file) { return file.write(emf) == emf.size(); }))
        return false;
    // A folder in the way of the twin is found now, as the metafile's own folder was.
    if (QFileInfo(bmp).isDir())
        return false;
    QImage picture = TakeTwinCanvas(pixels);
    if (!painter.begin(&picture))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    painter.end();
    const QString png =
        CopyTwinsAhead::Active() ? bmp.left(bmp.size() - 4) + QStringLiteral(".png") : QString();
    // The picture is moved to the worker and must not be used here afterwards. True then means the
    // metafile is written, not yet the twin.
    if (TwinsWrittenAhead::Active()) {
        StartTwinWrite(std::move(picture), real, bmp, png);
        return true;
    }
    if (!WriteBitmapFile(bmp, picture, kBitmapDepth, DiskSync::Deferred))
        return false;
    // The copy is made by reading the bitmap file, so it can start only once that file is written.
    if (!png.isEmpty())
        StartPictureCopy(bmp, png);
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
    // Uses the default DiskSync::Forced, unlike the twins written with the drawings.
    return WriteBitmapFile(ResolveAppPath(bmpPath, PathUse::Write), picture, kBitmapDepth) ? 1 : 0;
}

void FillWhite(QPainter& painter)
{
    // The fill itself is still clipped, so the bounding rectangle of a clip of another shape
    // paints nothing outside that shape.
    const QRectF area = painter.hasClipping()
                            ? painter.clipBoundingRect()
                            : QRectF(0, 0, painter.device()->width(), painter.device()->height());
    painter.fillRect(area, Qt::white);
}
