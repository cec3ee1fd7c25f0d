#include "core/base/Numbers.h"

#include <QLocale>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <vector>

namespace {

locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

// The span of text that strtod would read as a plain decimal number, without inf/nan/hex.
std::string leadingNumberText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const char* s = bytes.constData();
    const char* end = s + bytes.size();
    while (s < end &&
           (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\f' || *s == '\v'))
        ++s;
    std::string out;
    if (s < end && (*s == '+' || *s == '-'))
        out += *s++;
    bool digits = false;
    while (s < end && *s >= '0' && *s <= '9') {
        out += *s++;
        digits = true;
    }
    if (s < end && *s == '.') {
        out += *s++;
        while (s < end && *s >= '0' && *s <= '9') {
            out += *s++;
            digits = true;
        }
    }
    if (!digits)
        return std::string();
    if (s < end && (*s == 'e' || *s == 'E')) {
        std::string exp(1, *s);
        const char* e = s + 1;
        if (e < end && (*e == '+' || *e == '-'))
            exp += *e++;
        if (e < end && *e >= '0' && *e <= '9') {
            while (e < end && *e >= '0' && *e <= '9')
                exp += *e++;
            out += exp;
        }
    }
    return out;
}

} // namespace

QString FormatNumber(const char* format, ...)
{
    const locale_t previous = uselocale(cLocale());
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    char small[128];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    QString result;
    if (n >= 0 && size_t(n) < sizeof small) {
        result = QString::fromUtf8(small, n);
    } else if (n >= 0) {
        std::vector<char> big(size_t(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, copy);
        result = QString::fromUtf8(big.data(), n);
    }
    va_end(copy);
    uselocale(previous);
    return result;
}

double LeadingNumber(const QString& text)
{
    const std::string number = leadingNumberText(text);
    if (number.empty())
        return 0.0;
    const char* first = number.data();
    if (*first == '+')
        ++first;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, number.data() + number.size(), value);
    // from_chars reports too small and too large alike; strtod tells them apart (0 or a
    // subnormal for too small, infinity for too large).
    if (ec == std::errc::result_out_of_range)
        return strtod_l(number.c_str(), nullptr, cLocale());
    return ec == std::errc() ? value : 0.0;
}

int LeadingInt(const QString& text)
{
    // Digits only, as atoi reads them: "1e3" is 1, not 1000.
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > 2147483648LL)
            value = 2147483648LL;
    }
    if (negative)
        return int(-value);
    return value > 2147483647LL ? 2147483647 : int(value);
}

QString ExactNumber(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}
