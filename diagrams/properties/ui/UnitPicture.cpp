#include "diagrams/properties/ui/UnitPicture.h"

#include <QImage>
#include <QPixmap>

CUnitPicture::CUnitPicture(QSize box, QWidget* parent) : QLabel(parent)
{
    setFixedSize(box);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background-color: rgb(230, 235, 238);"));
}

void CUnitPicture::SetPicture(const QString& path)
{
    m_szPath = path;
    const QImage image = path.isEmpty() ? QImage() : QImage(path);
    if (image.isNull()) {
        clear();
        return;
    }
    setPixmap(QPixmap::fromImage(
        image.scaled(size() - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
