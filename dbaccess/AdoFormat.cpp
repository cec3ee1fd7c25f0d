#include "core/base/Numbers.h"
#include "dbaccess/AdoRecordSet.h"

#include <QDateTime>

QString CAdoRecordSet::Format(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
        return QString::number(value.toInt());
    // 32-bit unsigned, 64-bit and machine-size integers: the low 32 bits, read as signed.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const quint64 bits = value.typeId() == QMetaType::ULongLong ? value.toULongLong()
                                                                    : quint64(value.toLongLong());
        return QString::number(qint32(quint32(bits & 0xffffffffu)));
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return FormatNumber("%g", value.toDouble());
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default:
        if (value.typeId() == qMetaTypeId<AdoDecimal>())
            return FormatNumber("%.4f", value.value<AdoDecimal>().value);
        return QStringLiteral("UN_KNOW");
    }
}
