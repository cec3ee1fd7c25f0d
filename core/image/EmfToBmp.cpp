#include "core/image/EmfToBmp.h"

#include "core/base/AppPaths.h"
#include "core/image/Dib.h"
#include "platform/emf/EmfFormat.h"
#include "platform/emf/EmfPlayback.h"

#include <QFile>
#include <QPainter>

namespace {

constexpr int kBitmapDepth = 24;
const QString kEmfSuffix = QStringLiteral(".emf");

} // namespace

bool ConvertEmfFileToBmp(const QString& emfPath)
{
    const QString real = ResolveAppPath(emfPath, PathUse::Read);
    const QString name = FileNameOfPath(real);
    if (!name.endsWith(kEmfSuffix, Qt::CaseInsensitive) || name.size() == kEmfSuffix.size()) {
        return false;
    }
    return ConvertEmfToBmp(real, real.left(real.size() - kEmfSuffix.size()) + ".bmp");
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
