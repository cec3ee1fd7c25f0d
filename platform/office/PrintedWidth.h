#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringView>

// The width a text takes when printed in a document's fonts, measured in the fonts this system
// draws them with, as an office suite on it does (Arial is drawn as Liberation Sans, its
// metric-compatible stand-in): letters of alphabetic scripts in the Western font, Chinese,
// Japanese and Korean in the East Asian one, and signs both scripts share (digits, punctuation,
// marks) in the wider of the two, since office suites set such a sign in the font of the
// letters beside it, or of the user's language where it stands alone. Needs a QGuiApplication.
namespace office {

class PrintedFonts
{
public:
    // The families a Word document names in w:rFonts (w:ascii, w:eastAsia).
    PrintedFonts(const QString& western, const QString& eastAsian);

    // In twips (1/20 pt), at a font size in half-points (w:sz).
    double width(QStringView text, int halfPoints) const;
    // In ems: the width at a font size of one.
    double ems(QStringView text) const;

private:
    // A character's advance in ems.
    double em(char32_t c) const;

    QFontMetricsF m_western;
    QFontMetricsF m_eastAsian;
    mutable QHash<char32_t, double> m_ems;
};

} // namespace office
