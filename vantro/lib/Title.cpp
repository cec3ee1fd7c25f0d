#include "vantro/lib/Title.h"

QString MainWindowTitle(const QString& productTitle, const QString& projectName,
                        const QString& filePath)
{
    QString title = productTitle;
    if (!projectName.isEmpty())
        title += QStringLiteral(" - [") + projectName + QLatin1Char(']');
    if (!filePath.isEmpty())
        title += QStringLiteral(" - [") + filePath + QLatin1Char(']');
    return title;
}
