#include "reports/HtmlFile.h"

#include "core/base/Messages.h"
#include "core/base/ReplaceFile.h"
#include "core/base/ShippedFile.h"
#include "core/services/Language.h"
#include "diagrams/piping/PipingTexts.h"
#include "reports/HtmlText.h"
#include "reports/OfficeExport.h"

#include <utility>

namespace {

QString CurrentLanguage()
{
    return g_pLanguage ? g_pLanguage->m_szLanguage : QString();
}

QString Paragraph(const char* format, const QString& text, int size, const QString& align)
{
    return QString::fromLatin1(format).arg(align.toHtmlEscaped(), QString::number(size),
                                           HtmlValue(text));
}

} // namespace

CHtmlFile::CHtmlFile() : CHtmlFile(CHtmlTemplate::PathFor(CurrentLanguage())) {}

CHtmlFile::CHtmlFile(const QString& templatePath) : m_szTemplatePath(templatePath) {}

CHtmlFile::~CHtmlFile() = default;

int CHtmlFile::LoadTemplate()
{
    const CShippedFile file(m_szTemplatePath);
    if (file.Refused()) {
        ShowTemplateRefused(m_szTemplatePath, file.Reason());
        return 0;
    }
    if (file.Missing() || !m_Template.Read(file.Access())) {
        ShowMessage(QStringLiteral("Can't Open %1 File!").arg(m_szTemplatePath));
        return 0;
    }
    if (!m_Template.HasPageSection()) {
        ShowMessage(TranslateWithText("The template %s has no page section ([HTML_BODY]).",
                                      m_szTemplatePath));
        return 1;
    }
    m_szBody = m_Template.PageSection();
    return 1;
}

int CHtmlFile::Open(const QString& path, const QString& title)
{
    LoadTemplate();
    m_szPath = path;
    m_szPageTitle = title;
    QString head = ReplaceFirst(m_szBody, QStringLiteral("^TITLE^"), title);
    head = ReplaceFirstMarkup(head, QStringLiteral("^BODY^"), QString());
    head = ReplaceFirstMarkup(head, QStringLiteral("</html>"), QString());
    m_szText = head;
    m_pFile = std::make_unique<CWholeFile>(path, DiskSync::Forced, LinkAtName::Replaced);
    if (!m_pFile->Open()) {
        m_pFile.reset();
        return 0;
    }
    WriteMarkup(head);
    return 1;
}

void CHtmlFile::WriteTitle(const QString& text, int size, const QString& align)
{
    m_szTitles += Paragraph("\n<p align=\"%1\"><b><font face=\"Arial, Helvetica, sans-serif\" "
                            "size=\"%2\" color=\"#808080\">%3</font></b></p>",
                            text, size, align);
}

void CHtmlFile::WriteText(const QString& text, int size, const QString& align)
{
    const QString titles = TakeTitles();
    const QString paragraph =
        Paragraph("\n<p align=\"%1\"><font face=\"Arial, Helvetica, sans-serif\" "
                  "size=\"%2\" color=\"#000000\">%3</font></p>",
                  text, size, align);
    if (titles.isEmpty()) {
        WriteMarkup(paragraph);
        return;
    }
    // The titles in the head of a table of one cell, which keeps them with the text.
    WriteMarkup(QStringLiteral("<TABLE width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><THEAD>"
                               "<TR class=\"title\"><TD>") +
                titles + QStringLiteral("</TD></TR></THEAD><TBODY><TR><TD>") + paragraph +
                QStringLiteral("</TD></TR></TBODY></TABLE>"));
}

void CHtmlFile::WriteMarkup(const QString& markup)
{
    if (m_pFile)
        m_pFile->write((TakeTitles() + markup).toUtf8());
}

QString CHtmlFile::TakeTitles()
{
    return std::exchange(m_szTitles, QString());
}

int CHtmlFile::Close()
{
    if (!m_pFile)
        return 0;
    WriteMarkup(QStringLiteral("</html>"));
    const bool written = m_pFile->Commit();
    m_pFile.reset();
    return written ? 1 : 0;
}
