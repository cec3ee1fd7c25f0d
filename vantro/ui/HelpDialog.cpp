#include "vantro/ui/HelpDialog.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "core/image/ResourceLibrary.h"
#include "core/ui/DialogUnits.h"
#include "core/ui/MyWebBrowser.h"
#include "vantro/lib/Mht.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QVBoxLayout>

CHelpDialog::CHelpDialog(const QString& helpFile, QWidget* parent)
    : CMyDialog(parent), m_szHelpFile(helpFile)
{
    m_bDrag = true;
    setObjectName(QStringLiteral("HelpDialog"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    setWindowIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_HELP")));
    setWindowTitle(Translate(QStringLiteral("HELP")));
    setFixedSize(DialogUnitsToPixels(font(), QSize(207, 209)));

    m_Browser = new CMyWebBrowser(this);
    m_Browser->setOpenLinks(false);
    m_Browser->document()->setDocumentMargin(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Browser);

    QFile file(m_szHelpFile);
    if (!file.open(QIODevice::ReadOnly))
        return; // shown as an empty page, as a browser shows a missing one
    const CMhtDocument page = DecodeMht(file.readAll());
    QTextDocument* document = m_Browser->document();
    for (const CMhtResource& resource : page.resources) {
        if (!resource.contentType.startsWith("image/"))
            continue;
        const QImage image = QImage::fromData(resource.data);
        if (!resource.location.isEmpty())
            document->addResource(QTextDocument::ImageResource, QUrl(resource.location), image);
        if (!resource.contentId.isEmpty())
            document->addResource(QTextDocument::ImageResource,
                                  QUrl(QStringLiteral("cid:") + resource.contentId), image);
    }
    m_Browser->setHtml(page.html);
}

void ShowHelpFile(QWidget* parent, const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        ShowMessage(Translate(QStringLiteral("No corresponding HELP file")));
        return;
    }
    CHelpDialog dialog(path, parent);
    dialog.exec();
}
