#include "vantro/ui/StepCaption.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {

// Smaller than this a caption is no longer read at a glance.
constexpr int kSmallestPixels = 11;

} // namespace

QFont StepFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setWeight(QFont::Black);
    font.setItalic(true);
    return font;
}

void FitStepCaption(QPushButton& button, const QString& caption, const QFont& font)
{
    button.setText(caption);
    button.setToolTip(QString());
    QFont fitted = font;
    button.setFont(fitted);
    while (button.sizeHint().width() > button.width() && fitted.pixelSize() > kSmallestPixels) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
        button.setFont(fitted);
    }
    if (button.sizeHint().width() <= button.width())
        return;
    // The button's padding and frame stay; the text gets the rest.
    const QFontMetrics metrics(fitted);
    const int room =
        button.width() - (button.sizeHint().width() - metrics.horizontalAdvance(caption));
    button.setText(metrics.elidedText(caption, Qt::ElideRight, room));
    button.setToolTip(caption);
}
