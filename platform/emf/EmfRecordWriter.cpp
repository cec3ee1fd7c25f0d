#include "platform/emf/EmfRecordWriter.h"

#include <QtEndian>
#include <cstring>
#include <iterator>

namespace {

constexpr int kHeaderSize = 108; // with both header extensions

void PutU32(QByteArray& out, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, out.data() + at);
}

} // namespace

void EmfRecordWriter::closeRecord()
{
    if (m_recordStart < 0) {
        return;
    }
    pad();
    PutU32(m_body, m_recordStart + 4, quint32(m_body.size() - m_recordStart));
    m_recordStart = -1;
}

void EmfRecordWriter::begin(EmfRecordType type)
{
    closeRecord();
    m_recordStart = int(m_body.size());
    ++m_records;
    u32(type);
    u32(0);
}

void EmfRecordWriter::u32(quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    m_body.append(b, 4);
}

void EmfRecordWriter::f32(float v)
{
    quint32 bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
}

void EmfRecordWriter::u8(quint8 v)
{
    m_body.append(char(v));
}

void EmfRecordWriter::u16(quint16 v)
{
    char b[2];
    qToLittleEndian<quint16>(v, b);
    m_body.append(b, 2);
}

void EmfRecordWriter::rect(const QRect& r)
{
    i32(r.left());
    i32(r.top());
    i32(r.right());
    i32(r.bottom());
}

void EmfRecordWriter::color(const QColor& c)
{
    const QColor rgb = c.toRgb();
    u8(quint8(rgb.red()));
    u8(quint8(rgb.green()));
    u8(quint8(rgb.blue()));
    u8(0);
}

void EmfRecordWriter::bytes(const QByteArray& data)
{
    m_body.append(data);
}

void EmfRecordWriter::utf16(const QString& text)
{
    for (const QChar ch : text) {
        u16(ch.unicode());
    }
}

void EmfRecordWriter::pad()
{
    while (m_body.size() % 4 != 0) {
        m_body.append('\0');
    }
}

void EmfRecordWriter::record(EmfRecordType type, std::initializer_list<qint32> values)
{
    begin(type);
    for (const qint32 v : values) {
        i32(v);
    }
}

QByteArray EmfRecordWriter::finish(const QRect& bounds, const QRect& frame, quint16 handles)
{
    record(EMR_EOF, {0, 16, 20}); // no palette; offset of the palette; size of this record
    closeRecord();

    QByteArray out(kHeaderSize, '\0');
    const quint32 total = quint32(kHeaderSize + m_body.size());
    const quint32 values[] = {EMR_HEADER,
                              kHeaderSize,
                              quint32(bounds.left()),
                              quint32(bounds.top()),
                              quint32(bounds.right()),
                              quint32(bounds.bottom()),
                              quint32(frame.left()),
                              quint32(frame.top()),
                              quint32(frame.right()),
                              quint32(frame.bottom()),
                              0x464D4520,
                              0x00010000,
                              total,
                              m_records + 1,
                              handles, // with the reserved 16 bits after it
                              0,
                              0,
                              0, // no description, no palette entries
                              kEmfScreenPixelsX,
                              kEmfScreenPixelsY,
                              kEmfScreenMillimetersX,
                              kEmfScreenMillimetersY,
                              0,
                              0,
                              0, // no pixel format, no OpenGL
                              kEmfScreenMillimetersX * 1000,
                              kEmfScreenMillimetersY * 1000};
    static_assert(sizeof values == kHeaderSize);
    for (int i = 0; i < int(std::size(values)); ++i) {
        PutU32(out, i * 4, values[i]);
    }
    return out + m_body;
}
