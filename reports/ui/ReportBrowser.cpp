#include "reports/ui/ReportBrowser.h"

#include "reports/ReportView.h"

#include <QStringDecoder>

CReportBrowser::CReportBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // A table column as wide as its longest word: "840*245*840" or "Alimentação" broken in two
    // reads as another value or no word at all. A page wider than the view scrolls.
    setWordWrapMode(QTextOption::WordWrap);
}

QVariant CReportBrowser::loadResource(int type, const QUrl& name)
{
    const QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || resource.userType() != QMetaType::QByteArray)
        return resource;
    // Decoded as the text browser decodes a page it reads itself.
    const QByteArray bytes = resource.toByteArray();
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return ReportViewText(decoder.decode(bytes));
}
