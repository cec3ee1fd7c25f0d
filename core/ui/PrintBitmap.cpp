#include "core/ui/PrintBitmap.h"

#include "core/base/AppPaths.h"
#include "core/base/Interaction.h"
#include "core/base/Messages.h"
#include "core/image/PrintPlacement.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

void PrintBitmapFile(const QString& path, QObject* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!Interaction().choosePrinter(owner, &printer)) {
        return;
    }
    if (!printer.isValid()) {
        ShowMessage(QStringLiteral("No printer found!"));
        return;
    }
    // Loaded before the document starts, so a bad file leaves no empty print job.
    const QImage bitmap(ResolveAppPath(path, PathUse::Read));
    if (bitmap.isNull()) {
        ShowMessage(QStringLiteral("Error loading bitmap!"));
        return;
    }
    printer.setDocName(path);
    QPainter painter;
    if (!painter.begin(&printer)) {
        // A printer that cannot start a document is as good as none.
        ShowMessage(QStringLiteral("No printer found!"));
        return;
    }
    // The painter's origin is the printable area's top-left corner.
    const QSize page(printer.width(), printer.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PrintPlacement(page, bitmap.size()), bitmap);
    painter.end();
}
