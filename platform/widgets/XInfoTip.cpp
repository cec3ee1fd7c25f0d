#include "platform/widgets/XInfoTip.h"

#include "core/base/Files.h"
#include "core/base/Geometry.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kDefaultDelayMs = 500;
constexpr int kMoveTolerance = 2; // pixels the mouse may move before the tip hides

// The tip's pixels: the rounded body and the leader. The window is masked to it and its frame
// is drawn on its outermost pixels, so no side of the frame falls outside the mask.
QRegion TipRegion(const XInfoTipLayout& layout)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), layout.body), kTipCornerWidth / 2.0,
                        kTipCornerHeight / 2.0);
    QPainterPath leader;
    leader.addPolygon(layout.leader);
    leader.closeSubpath();
    return QRegion(path.united(leader).toFillPolygon().toPolygon());
}

// The picture file, read afresh; null when there is none or it cannot be read.
std::unique_ptr<QImage> LoadPicture(const QString& path)
{
    if (path.isEmpty() || !FileExists(path))
        return nullptr;
    return LoadBitmapFile(path);
}
} // namespace

CXInfoTip::CXInfoTip(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDefaultDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &CXInfoTip::showNow);
}

XInfoTipLayout CXInfoTip::Layout() const
{
    const auto picture = LoadPicture(m_strPicture);
    return layoutFor(picture ? picture->size() : QSize());
}

XInfoTipLayout CXInfoTip::layoutFor(const QSize& picture) const
{
    const QSize text =
        fontMetrics()
            .boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, m_text)
            .size();
    return ComputeXInfoTipLayout(text, m_icon.size(), picture);
}

void CXInfoTip::Show(const QString& text)
{
    Show(text, QCursor::pos());
}

void CXInfoTip::Show(const QString& text, const QPoint& globalPoint)
{
    Hide();
    if (text.isEmpty())
        return;
    m_text = text;
    m_point = globalPoint;
    m_timer.start();
}

void CXInfoTip::Hide()
{
    m_timer.stop();
    hide();
}

void CXInfoTip::showNow()
{
    const XInfoTipLayout layout = Layout();
    resize(layout.window);
    setMask(TipRegion(layout));
    move(m_point - layout.leaderTip);
    show();
    update();
}

void CXInfoTip::paintEvent(QPaintEvent*)
{
    // The picture is read once a painting, for both the shape and the pixels.
    const auto image = LoadPicture(m_strPicture);
    const XInfoTipLayout layout = layoutFor(image ? image->size() : QSize());
    QPainter p(this);
    const QRegion region = TipRegion(layout);
    const QRegion inner = region & region.translated(1, 0) & region.translated(-1, 0) &
                          region.translated(0, 1) & region.translated(0, -1);
    for (const QRect& r : region)
        p.fillRect(r, palette().color(QPalette::Base));
    for (const QRect& r : region - inner)
        p.fillRect(r, palette().color(QPalette::Text));

    if (!m_icon.isNull())
        p.drawPixmap(kTipCornerWidth, kTipCornerHeight, m_icon);
    if (image && !image->size().isEmpty()) {
        const QRect box(kTipIconMargin, kTipIconMargin, image->width(), image->height());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(FitRectKeepAspect(image->width(), image->height(), box), *image);
    }
    p.setFont(font());
    p.drawText(QRect(layout.textLeft, kTipCornerHeight, width(), height()),
               Qt::AlignLeft | Qt::AlignTop, m_text);
}

void CXInfoTip::RelayEvents(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool CXInfoTip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if ((at - m_point).manhattanLength() > kMoveTolerance)
            Hide();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::Leave:
        Hide();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
