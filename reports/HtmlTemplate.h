#pragma once

#include <QString>

// The pieces of one numbered table style of the HTML template: the table around the rows,
// and the cells of header rows, data rows and the leading columns of data rows.
struct CHtmlTablePieces
{
    QString m_szTablePiece;
    QString m_szHeaderPiece;
    QString m_szDataPiece;
    QString m_szDataHeader1Piece;
    QString m_szDataHeader2Piece;
};

// The template file of the HTML reports, read whole once: the page section between
// "[HTML_BODY]" and "[END]", and table sections "[<n>_<free text>" ... "[TABLE]" ...
// "[HEADER]" ... "[DATA]" ... ("[DATAHEADER1]" ... ("[DATAHEADER2]" ...)) "[END]". Markers are
// matched exactly, with case, as plain substrings; text outside the sections is ignored.
class CHtmlTemplate
{
public:
    // style\Html_<language>.dat in the program folder, or style\Html.dat when that one does
    // not exist.
    static QString PathFor(const QString& language);

    // Reads the file as UTF-8; false when it cannot be read.
    bool Read(const QString& path);
    // A template given as text (tests).
    void SetText(const QString& text);

    const QString& Path() const { return m_szPath; }
    bool IsRead() const { return m_bRead; }

    // Whether the text holds "[HTML_BODY]".
    bool HasPageSection() const;
    // The text after the first "[HTML_BODY]" up to the first "[END]" after it; empty without
    // either.
    QString PageSection() const;

    // Reads the pieces of style n into pieces: true when the style's label and a "[TABLE]"
    // after it exist, else false with pieces untouched. The first "[TABLE]" after the label
    // is taken even when it belongs to a later label. An optional data-header piece that the
    // section lacks keeps its value in pieces.
    bool ReadTableStyle(int style, CHtmlTablePieces& pieces) const;

private:
    QString m_szPath;
    QString m_szText;
    bool m_bRead = false;
};
