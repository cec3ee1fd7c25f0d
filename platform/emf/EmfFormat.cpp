#include "platform/emf/EmfFormat.h"

#include <QtEndian>
#include <cstdlib>

namespace {

constexpr quint32 kSignature = 0x464D4520; // " EMF"
constexpr int kMinHeaderSize = 88;

qint32 I32(const QByteArray& d, int at)
{
    return qFromLittleEndian<qint32>(d.constData() + at);
}

int ToPixels(qint64 units, int screenPixels, int screenMillimeters)
{
    return int(units * screenPixels / (qint64(screenMillimeters) * 100));
}

} // namespace

std::optional<EmfHeader> ReadEmfHeader(const QByteArray& data)
{
    if (data.size() < kMinHeaderSize || I32(data, 0) != EMR_HEADER ||
        quint32(I32(data, 40)) != kSignature) {
        return std::nullopt;
    }
    const int size = I32(data, 4);
    if (size < kMinHeaderSize || size > data.size()) {
        return std::nullopt;
    }
    EmfHeader h;
    h.bounds = QRect(QPoint(I32(data, 8), I32(data, 12)), QPoint(I32(data, 16), I32(data, 20)));
    h.frame = QRect(QPoint(I32(data, 24), I32(data, 28)), QPoint(I32(data, 32), I32(data, 36)));
    h.bytes = quint32(I32(data, 48));
    h.records = quint32(I32(data, 52));
    h.handles = qFromLittleEndian<quint16>(data.constData() + 56);
    h.devicePixels = QSize(I32(data, 72), I32(data, 76));
    h.deviceMillimeters = QSize(I32(data, 80), I32(data, 84));
    return h;
}

QSize EmfFramePixelSize(const EmfHeader& header)
{
    const QRect& f = header.frame;
    const int x0 = ToPixels(f.left(), kEmfScreenPixelsX, kEmfScreenMillimetersX);
    const int x1 = ToPixels(f.right(), kEmfScreenPixelsX, kEmfScreenMillimetersX);
    const int y0 = ToPixels(f.top(), kEmfScreenPixelsY, kEmfScreenMillimetersY);
    const int y1 = ToPixels(f.bottom(), kEmfScreenPixelsY, kEmfScreenMillimetersY);
    return QSize(std::abs(x0 - x1), std::abs(y0 - y1));
}

int EmfFrameUnitsForPixels(int pixels, int screenPixels, int screenMillimeters)
{
    // Rounded up, so that truncation on the way back gives the same pixel count.
    const qint64 num = qint64(pixels) * screenMillimeters * 100;
    return int((num + screenPixels - 1) / screenPixels);
}
