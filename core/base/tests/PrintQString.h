#pragma once

#include <QString>
#include <ostream>

// Readable texts in the failure messages of GoogleTest.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
