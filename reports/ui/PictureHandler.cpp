#include "reports/ui/PictureHandler.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFormat>
#include <cmath>

namespace {

// The file a picture's address names, relative to the page; empty for a picture that is no
// file (one the document holds, or one its viewer loads otherwise).
QString PictureFile(const QTextDocument& document, const QTextImageFormat& format)
{
    const QUrl address = document.baseUrl().resolved(QUrl(format.name()));
    if (!address.isLocalFile())
        return {};
    const QString file = address.toLocalFile();
    return QFileInfo(file).isFile() ? file : QString();
}

QImage ResourceImage(const QTextDocument& document, const QTextImageFormat& format)
{
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    switch (resource.userType()) {
    case QMetaType::QImage:
        return qvariant_cast<QImage>(resource);
    case QMetaType::QPixmap:
        return qvariant_cast<QPixmap>(resource).toImage();
    case QMetaType::QByteArray:
        return QImage::fromData(resource.toByteArray());
    default:
        return {};
    }
}

// All the picture's pixels, or, when size is valid and smaller, the picture scaled to it.
QImage ReadPicture(const QTextDocument& document, const QTextImageFormat& format, QSize size)
{
    const QString file = PictureFile(document, format);
    const QImage picture = file.isEmpty() ? ResourceImage(document, format) : QImage(file);
    if (!size.isValid() || picture.isNull() ||
        (size.width() >= picture.width() && size.height() >= picture.height()))
        return picture;
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Paper, a PDF or a preview of them: every pixel counts.
bool OnPaper(const QPainter& painter)
{
    const int type = painter.device()->devType();
    return type != QInternal::Widget && type != QInternal::Pixmap && type != QInternal::Image;
}

} // namespace

CPictureHandler* CPictureHandler::Install(QTextDocument& document)
{
    auto* handler = new CPictureHandler(&document);
    document.documentLayout()->registerHandler(QTextFormat::ImageObject, handler);
    // A report read again may show a picture of the same address with other pixels.
    connect(&document, &QTextDocument::contentsChange, handler,
            [handler] { handler->m_held.clear(); });
    return handler;
}

// As Qt's own handler: a size the format gives wins, a missing side keeps the picture's
// proportions, and a layout for another device scales by its resolution.
QSizeF CPictureHandler::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    const QTextImageFormat image = format.toImageFormat();
    const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
    QSize size(int(std::lround(image.width())), int(std::lround(image.height())));
    if (!hasWidth || !hasHeight) {
        const QSize own = ReportPictureSize(*document, image);
        if (own.isEmpty())
            return {};
        if (!hasWidth)
            size.setWidth(hasHeight
                              ? int(std::lround(size.height() * double(own.width()) / own.height()))
                              : own.width());
        if (!hasHeight)
            size.setHeight(hasWidth
                               ? int(std::lround(size.width() * double(own.height()) / own.width()))
                               : own.height());
    }
    if (const QPaintDevice* device = document->documentLayout()->paintDevice())
        return QSizeF(size) * (device->logicalDpiY() / 96.0);
    return size;
}

void CPictureHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                                 int, const QTextFormat& format)
{
    const QTextImageFormat image = format.toImageFormat();
    if (OnPaper(*painter)) {
        const QImage picture = ReadPicture(*document, image, {});
        painter->drawImage(rect, picture, picture.rect());
        return;
    }
    const QRectF onDevice = painter->transform().mapRect(rect);
    const QSize shown = (onDevice.size() * painter->device()->devicePixelRatioF()).toSize();
    const QUrl address = document->baseUrl().resolved(QUrl(image.name()));
    qsizetype at = 0;
    while (at < m_held.size() && (m_held[at].address != address || m_held[at].shown != shown))
        ++at;
    Held held = at < m_held.size() ? m_held.takeAt(at)
                                   : Held{address, shown, ReadPicture(*document, image, shown)};
    painter->drawImage(rect, held.image, held.image.rect());
    m_held.prepend(std::move(held));
    while (m_held.size() > kHeld)
        m_held.removeLast();
}

QList<QSize> CPictureHandler::HeldSizes() const
{
    QList<QSize> sizes;
    for (const Held& held : m_held)
        sizes << held.image.size();
    return sizes;
}

QSize ReportPictureSize(const QTextDocument& document, const QTextImageFormat& format)
{
    const QString file = PictureFile(document, format);
    return file.isEmpty() ? ResourceImage(document, format).size() : QImageReader(file).size();
}
