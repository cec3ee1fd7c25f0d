#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// Values travel as QVariant. The declared type of a column gives a value its variant type,
// the one every schema of the programs uses (see README.md):
//
//   declared type                        variant                       Format
//   INTEGER, INT, LONG, COUNTER          int (qlonglong beyond 32 bits) "%d"
//   SMALLINT, SHORT                      short                         "%d"
//   BIGINT                               qlonglong                     "%d" of the low 32 bits
//   TINYINT, BYTE                        uchar                         "UN_KNOW"
//   REAL, DOUBLE, FLOAT                  double                        "%g"
//   SINGLE                               float                         "%g"
//   TEXT, VARCHAR(n), CHAR(n), MEMO      QString                       the text
//   BOOLEAN, BIT, YESNO                  bool                          "TRUE" / "FALSE"
//   DATETIME, DATE                       QDateTime                     "%Y-%m-%d %H:%M:%S"
//   DECIMAL, NUMERIC                     AdoDecimal                    "%.4f"
//   CURRENCY, MONEY                      AdoCurrency                   "UN_KNOW"
//   none (expressions, schema rows)      by the stored value
//
// NULL reads as an empty QVariant whatever the column ("" in Format); a stored value that the
// declared type cannot express (a text in an INTEGER column) keeps its stored kind.

struct AdoDecimal
{
    double value = 0;
    bool operator==(const AdoDecimal&) const = default;
};

struct AdoCurrency
{
    double value = 0;
    bool operator==(const AdoCurrency&) const = default;
};

Q_DECLARE_METATYPE(AdoDecimal)
Q_DECLARE_METATYPE(AdoCurrency)
