#pragma once

#include "reports/HtmlTemplate.h"

#include <QString>
#include <memory>

class CWholeFile;

// One HTML page written from the template's page section: the head, then titles, texts and
// tables in the order the caller writes them, then the closing tag. The page is written to a
// temporary file beside its path and takes the path's place only when Close succeeds, so a
// page that fails half-way leaves the previous file as it was. Pages are results: a link at
// the path is replaced, never followed.
//
// The template is read once, by Open, and reported once when it cannot be read or has no page
// section; the tables written to the page take their styles from it.
class CHtmlFile
{
public:
    // The template of the current language (CHtmlTemplate::PathFor); nothing is read yet.
    CHtmlFile();
    explicit CHtmlFile(const QString& templatePath);
    virtual ~CHtmlFile(); // an open page that was not closed is discarded

    // Reads the template, then writes the head: the page section with its first "^TITLE^"
    // replaced by the title, its first "^BODY^" and first "</html>" removed. 1 when the page
    // could be started; 0 when its file cannot be created, and every later write on the page
    // then does nothing.
    int Open(const QString& path, const QString& title);
    // 1 when the template file was read (by Open).
    int LoadTemplate();

    // A bold grey paragraph, and a plain black one; size is the HTML font size 1 to 7, align
    // "left", "center"... Titles wait for what follows them and lead it in the head of its
    // table (a text gets a table of one cell), so that a printed title never stands at a
    // page's foot apart from what it heads.
    void WriteTitle(const QString& text, int size, const QString& align);
    void WriteText(const QString& text, int size, const QString& align);
    // Markup made by the writers (tables); nothing when the page is not open.
    void WriteMarkup(const QString& markup);
    // The titles written since the last text or table, which the caller puts in their place.
    QString TakeTitles();

    // Writes "</html>" and puts the page in its path's place: 1 done, 0 when the page was not
    // open or could not be written (the previous file stays).
    int Close();

    const CHtmlTemplate& Template() const { return m_Template; }
    const QString& Head() const { return m_szText; }
    const QString& Path() const { return m_szPath; }

private:
    QString m_szText;   // the page head as written by Open
    QString m_szTitles; // titles not written yet
    std::unique_ptr<CWholeFile> m_pFile;
    QString m_szBody; // the page section
    QString m_szPageTitle;
    QString m_szPath;
    QString m_szTemplatePath;
    CHtmlTemplate m_Template;
};
