#pragma once

#include "platform/emf/EmfFormat.h"

#include <QByteArray>
#include <QColor>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <vector>

// Appends metafile records, little-endian and padded to 4 bytes, and assembles the file.
class EmfRecordWriter
{
public:
    // Starts a record; fields follow; the size is filled in when the next record begins or the
    // file is assembled.
    void begin(EmfRecordType type);
    void u32(quint32 v);
    void i32(qint32 v) { u32(quint32(v)); }
    void f32(float v);
    void u8(quint8 v);
    void u16(quint16 v);
    void rect(const QRect& r); // left, top, right, bottom (inclusive)
    void color(const QColor& c);
    void bytes(const QByteArray& data);
    void utf16(const QString& text); // no terminator
    void pad();                      // to the next multiple of 4

    // A whole record of 32-bit values.
    void record(EmfRecordType type, std::initializer_list<qint32> values);

    // The file: header, the records so far, end-of-file record.
    QByteArray finish(const QRect& bounds, const QRect& frame, quint16 handles);

private:
    void closeRecord();

    QByteArray m_body;
    int m_recordStart = -1;
    quint32 m_records = 0;
};
