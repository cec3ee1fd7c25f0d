#pragma once

#include "platform/widgets/XInfoTipLayout.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// A hover tip: a borderless window of rounded shape with a leader triangle, showing a text,
// optionally an icon and a picture file to the left of the text. It appears after a delay
// near the mouse and hides when the mouse moves away, is pressed or leaves.
class CXInfoTip : public QWidget
{
    Q_OBJECT

public:
    // A tip owned by a page; it sees the page's mouse through RelayEvents.
    explicit CXInfoTip(QWidget* owner = nullptr);

    // Shows the text after the delay with the leader pointing at a global point (the cursor
    // without one). An empty text shows nothing.
    void Show(const QString& text);
    void Show(const QString& text, const QPoint& globalPoint);
    void Hide();
    void SetShowDelay(int ms) { m_timer.setInterval(ms); }
    void SetIcon(const QPixmap& icon) { m_icon = icon; }
    // A picture file shown left of the text; its existence, size and pixels are read at every
    // shaping and painting. An empty path turns the picture off.
    void SetTipPictureFile(const QString& path) { m_strPicture = path; }
    QString GetTipPictureFile() const { return m_strPicture; }

    // The shape the tip takes for its current text, icon and picture.
    XInfoTipLayout Layout() const;
    // Lets the tip see the mouse of a widget and its children.
    void RelayEvents(QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    XInfoTipLayout layoutFor(const QSize& picture) const;
    void showNow();

    QString m_text;
    QPoint m_point;
    QPixmap m_icon;
    QString m_strPicture;
    QTimer m_timer;
};
