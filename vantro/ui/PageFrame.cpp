#include "vantro/ui/PageFrame.h"

#include <QChildEvent>
#include <QEvent>
#include <algorithm>

CPageFrame::CPageFrame(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("PageFrame"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    auto* pages = new QWidget;
    pages->setObjectName(QStringLiteral("Pages"));
    setWidget(pages);
    for (QWidget* clear : {static_cast<QWidget*>(this), viewport(), pages})
        clear->setAutoFillBackground(false);
    pages->installEventFilter(this);
}

void CPageFrame::FitShownPage()
{
    // The pages are sized for the place; the viewport alone would leave out the scroll bars.
    QSize size;
    for (QWidget* page : Pages()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!page->isHidden())
            size = size.expandedTo(page->size());
    Pages()->resize(size.isValid() ? size : viewport()->size());
}

bool CPageFrame::shownPageNeedsNewSize() const
{
    for (QWidget* page : Pages()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!page->isHidden()) {
            const QSize least = page->minimumSizeHint();
            if (least.width() > page->width() || least.height() > page->height())
                return true;
            // A page left wider than its place by a need it no longer has gives the room back.
            if (page->width() > std::max(least.width(), viewport()->width()))
                return true;
        }
    return false;
}

bool CPageFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Pages()) {
        if (event->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        else if (event->type() == QEvent::LayoutRequest && shownPageNeedsNewSize())
            emit pageNeedsChanged();
    } else if (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
               event->type() == QEvent::Resize) {
        FitShownPage();
    }
    return QScrollArea::eventFilter(watched, event);
}
