#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QTextObjectInterface>
#include <QUrl>

class QTextDocument;
class QTextImageFormat;

// The pictures of a report drawn as they are shown. A report holds a drawing of every system,
// each megapixels large: the layout takes a picture's size from its file's header, the screen
// gets the picture decoded at the size it is shown at, keeping only the last few, and paper
// gets all of its pixels.
class CPictureHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // Pictures kept for the screen: a page shows a few at once.
    static constexpr int kHeld = 6;

    // Draws the document's pictures from now on; the handler is the document's child.
    static CPictureHandler* Install(QTextDocument& document);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

    // The pictures kept for the screen, the last drawn first, at the size each is kept at.
    QList<QSize> HeldSizes() const;

private:
    explicit CPictureHandler(QObject* parent) : QObject(parent) {}

    struct Held
    {
        QUrl address;
        QSize shown; // the size it was decoded for
        QImage image;
    };
    QList<Held> m_held;
};

// The picture's own size in pixels as the format names it: from its file's header where it
// is a file; empty when it cannot be read.
QSize ReportPictureSize(const QTextDocument& document, const QTextImageFormat& format);
