#include "platform/emf/EmfDevice.h"

#include "core/base/ReplaceFile.h"
#include "platform/emf/EmfPaintEngine.h"

EmfDevice::EmfDevice(QSize size)
    : m_size(size.expandedTo(QSize(1, 1))), m_engine(new EmfPaintEngine)
{}

EmfDevice::~EmfDevice() = default;

QPaintEngine* EmfDevice::paintEngine() const
{
    return m_engine.get();
}

QByteArray EmfDevice::data() const
{
    return m_engine->result();
}

bool SaveEmfFile(const QByteArray& emf, const QString& path)
{
    if (emf.isEmpty()) {
        return false;
    }
    return ReplaceFile(path, DiskSync::Forced, LinkAtName::Replaced,
                       [&](QIODevice& file) { return file.write(emf) == emf.size(); });
}

int EmfDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return m_size.width() * 254 / (kEmfDpi * 10);
    case PdmHeightMM:
        return m_size.height() * 254 / (kEmfDpi * 10);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kEmfDpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}
