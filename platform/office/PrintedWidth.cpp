#include "platform/office/PrintedWidth.h"

#include <algorithm>

namespace office {
namespace {

// Large enough that the advances come out in the fonts' own units (2048 an em for Liberation
// Sans, 1000 for Noto Sans CJK) without rounding.
constexpr int kPixelsPerEm = 2048;

QFontMetricsF Metrics(const QString& family)
{
    QFont font(family);
    font.setPixelSize(kPixelsPerEm);
    // Design advances letter by letter, without kerning.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return QFontMetricsF(font);
}

enum class Script
{
    Western,
    EastAsian,
    Shared
};

Script ScriptOf(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
        return Script::Shared;
    case QChar::Script_Han:
    case QChar::Script_Hangul:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
        return Script::EastAsian;
    default:
        return Script::Western;
    }
}

} // namespace

PrintedFonts::PrintedFonts(const QString& western, const QString& eastAsian)
    : m_western(Metrics(western)), m_eastAsian(Metrics(eastAsian))
{}

double PrintedFonts::em(char32_t c) const
{
    if (const auto known = m_ems.constFind(c); known != m_ems.cend())
        return *known;
    const QString text = QString::fromUcs4(&c, 1);
    double advance = 0;
    switch (ScriptOf(c)) {
    case Script::Western:
        advance = m_western.horizontalAdvance(text);
        break;
    case Script::EastAsian:
        advance = m_eastAsian.horizontalAdvance(text);
        break;
    case Script::Shared:
        advance = std::max(m_western.horizontalAdvance(text), m_eastAsian.horizontalAdvance(text));
        break;
    }
    return m_ems[c] = advance / kPixelsPerEm;
}

double PrintedFonts::ems(QStringView text) const
{
    double ems = 0;
    for (const char32_t c : text.toUcs4())
        ems += em(c);
    return ems;
}

double PrintedFonts::width(QStringView text, int halfPoints) const
{
    // An em is the font size: halfPoints × 10 twips.
    return ems(text) * halfPoints * 10;
}

} // namespace office
