#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

class EmfPaintEngine;

// Writes a metafile's bytes to a file (atomically), replacing a link at the path rather than
// following it, as for every picture of the results; false when there is nothing to write or
// the write failed.
bool SaveEmfFile(const QByteArray& emf, const QString& path);

// A picture of a fixed size in pixels that QPainter draws into as an enhanced metafile, so one
// drawing routine paints the screen, a .emf file and a bitmap. Coordinates are pixels at the
// reference screen (96 per inch); the header's frame is the device's whole area.
//
//     EmfDevice emf(QSize(800, 600));
//     QPainter p(&emf);  ...  p.end();
//     emf.save(path);
class EmfDevice : public QPaintDevice
{
public:
    explicit EmfDevice(QSize size);
    ~EmfDevice() override;

    QSize size() const { return m_size; }
    QPaintEngine* paintEngine() const override;

    // The metafile of the last finished painting; empty before.
    QByteArray data() const;
    // Writes it to a file (atomically); false when there is nothing to write or the write failed.
    bool save(const QString& path) const { return SaveEmfFile(data(), path); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<EmfPaintEngine> m_engine;
};
