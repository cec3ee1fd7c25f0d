#include "reports/ui/PdfGlyphNames.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

constexpr char16_t kTab = 0x09;
constexpr char16_t kBlank = 0x20;
// The CJK radicals (supplement and Kangxi), below every unified ideograph.
constexpr char16_t kFirstRadical = 0x2E80, kLastRadical = 0x2FDF;
// The unified ideographs of the basic plane (extension A and the main block).
constexpr char16_t kFirstIdeograph = 0x3400, kLastIdeograph = 0x9FFF;

QString Characters(char16_t first, char16_t last)
{
    QString text;
    for (char16_t c = first; c <= last && c >= first; ++c)
        text += QChar(c);
    return text;
}

// The ideograph each radical of the family's font shares its glyph with.
QHash<char16_t, char16_t> IdeographsOfRadicals(const QString& family)
{
    QHash<char16_t, char16_t> named;
    const QRawFont font = QRawFont::fromFont(QFont(family));
    if (!font.isValid())
        return named;
    const QString radicals = Characters(kFirstRadical, kLastRadical);
    const QList<quint32> radicalGlyphs = font.glyphIndexesForString(radicals);
    if (std::all_of(radicalGlyphs.begin(), radicalGlyphs.end(), [](quint32 g) { return g == 0; }))
        return named;
    const QString ideographs = Characters(kFirstIdeograph, kLastIdeograph);
    QHash<quint32, char16_t> ideographOfGlyph;
    const QList<quint32> glyphs = font.glyphIndexesForString(ideographs);
    for (qsizetype i = glyphs.size() - 1; i >= 0; --i) // the lowest last, so it stays
        if (glyphs[i] != 0)
            ideographOfGlyph.insert(glyphs[i], ideographs[i].unicode());
    for (qsizetype i = 0; i < radicalGlyphs.size(); ++i) {
        const auto ideograph = ideographOfGlyph.constFind(radicalGlyphs[i]);
        if (radicalGlyphs[i] != 0 && ideograph != ideographOfGlyph.cend())
            named.insert(radicals[i].unicode(), *ideograph);
    }
    return named;
}

// The PostScript name ("NotoSansCJKsc-Regular") of the font whose dictionary holds the position.
QString FontName(const QString& pdf, qsizetype at)
{
    static const QRegularExpression name(QStringLiteral("/BaseFont\\s*/([^\\s/<>\\[\\]()]+)"));
    const qsizetype font = pdf.lastIndexOf(QLatin1String("<<"), at);
    if (font < 0)
        return {};
    const QRegularExpressionMatch m = name.match(pdf, font);
    return m.hasMatch() && m.capturedStart() < at ? m.captured(1) : QString();
}

// The family of the font a PDF names so: the one whose name without blanks its name begins with,
// up to its style; where none, the family Qt prints Chinese in.
QString FamilyOf(const QString& postscript)
{
    const QString name = postscript.section(u'-', 0, 0);
    for (const QString& family : QFontDatabase::families())
        if (QString(family).remove(u' ').compare(name, Qt::CaseInsensitive) == 0)
            return family;
    return QRawFont::fromFont(QFont(), QFontDatabase::SimplifiedChinese).familyName();
}

// The ideographs of the radicals of each family a PDF's maps belong to, read from the family's
// font once one of its maps names a radical: most reports hold none.
using RadicalsRead = QHash<QString, QHash<char16_t, char16_t>>;

// The character a glyph of the family's font named so was printed as; the name itself where it
// is right.
char16_t AsPrinted(char16_t name, const QString& family, RadicalsRead& read)
{
    if (name == kTab)
        return kBlank;
    if (name < kFirstRadical || name > kLastRadical)
        return name;
    auto ideographs = read.find(family);
    if (ideographs == read.end())
        ideographs = read.insert(family, IdeographsOfRadicals(family));
    return ideographs->value(name, name);
}

// Renames the character names of one map's entries: "<glyph> <glyph> <name>" and the names of
// "<first> <last> [<name> ...]". A range of names counted up from its first ("<first> <last>
// <name>" over several glyphs) stays as it is: Qt writes those for runs of ten glyphs or more
// named by consecutive characters, which radicals and blanks never are.
void RenameIn(QByteArray& pdf, qsizetype from, qsizetype to,
              const std::function<char16_t(char16_t)>& asPrinted, bool& renamed)
{
    static const QRegularExpression entry(QStringLiteral(
        "<([0-9A-Fa-f]{4})> <([0-9A-Fa-f]{4})> (?:<([0-9A-Fa-f]{4})>|\\[([^\\]]*)\\])"));
    static const QRegularExpression name(QStringLiteral("<([0-9A-Fa-f]{4})>"));
    const QString map = QString::fromLatin1(pdf.mid(from, to - from));
    const auto rename = [&](qsizetype at, const QString& hex) {
        const char16_t was = char16_t(hex.toUShort(nullptr, 16));
        const char16_t printed = asPrinted(was);
        if (printed == was)
            return;
        pdf.replace(from + at, 4, QByteArray::number(printed, 16).rightJustified(4, '0').toUpper());
        renamed = true;
    };
    for (const QRegularExpressionMatch& m : entry.globalMatch(map)) {
        if (m.capturedLength(3) > 0) {
            if (m.captured(1).compare(m.captured(2), Qt::CaseInsensitive) == 0)
                rename(m.capturedStart(3), m.captured(3));
            continue;
        }
        const qsizetype names = m.capturedStart(4);
        for (const QRegularExpressionMatch& n : name.globalMatch(m.captured(4)))
            rename(names + n.capturedStart(1), n.captured(1));
    }
}

} // namespace

bool NameGlyphsAsPrinted(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    QByteArray pdf = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    // Each font's map is a stream of its own object, written as plain text.
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    const QString text = QString::fromLatin1(pdf);
    bool renamed = false;
    RadicalsRead read;
    for (const QRegularExpressionMatch& m : toUnicode.globalMatch(text)) {
        const qsizetype object = text.indexOf(QStringLiteral("\n%1 0 obj").arg(m.captured(1)));
        const qsizetype begin = text.indexOf(QLatin1String("beginbfrange"), object);
        const qsizetype stream = text.indexOf(QLatin1String("stream"), object);
        const qsizetype end = text.indexOf(QLatin1String("endcmap"), begin);
        const qsizetype filter = text.indexOf(QLatin1String("/Filter"), object);
        if (object < 0 || begin < 0 || end < 0 || (filter >= 0 && filter < stream))
            continue; // not a map this writer makes
        // Which ideograph a font draws a radical as is Unicode's, but only the font the map
        // belongs to tells which of its radicals it draws so.
        const QString family = FamilyOf(FontName(text, m.capturedStart()));
        RenameIn(
            pdf, begin, end, [&](char16_t name) { return AsPrinted(name, family, read); }, renamed);
    }
    if (!renamed)
        return true;
    return file.seek(0) && file.write(pdf) == pdf.size() && file.flush();
}
