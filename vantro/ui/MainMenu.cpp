#include "vantro/ui/MainMenu.h"

#include "core/base/Translate.h"
#include "vantro/ui/VantroDlg.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyle>

namespace {

QIcon Swatch()
{
    const int size = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(52, 174, 204));
    painter.drawRect(0, 0, size - 1, size - 1);
    return QIcon(pixmap);
}

} // namespace

void BuildMainMenu(QMenu& menu, CVantroDlg& window)
{
    const QIcon swatch = Swatch();
    auto add = [&](const char* key, auto handler) {
        QAction* action = menu.addAction(swatch, Translate(QString::fromLatin1(key)));
        action->setObjectName(QString::fromLatin1(key));
        QObject::connect(action, &QAction::triggered, &window, handler);
    };
    CFileCommands& files = window.FileCommands();
    add("New Project", [&files] { files.OnNew(); });
    add("Open Project", [&files] { files.OnOpen(); });
    menu.addSeparator();
    add("Save Project", [&files] { files.OnSaveProject(); });
    add("Save As", [&files] { files.OnSaveAs(); });
    menu.addSeparator();
    add("Save Auto", [&window] { window.OnSaveAuto(); });
    menu.addSeparator();
    add("Unit selection", [&window] { window.OnUnitSet(); });
    menu.addSeparator();
    add("Database", [&window] { window.OnDatabase(); });
    add("Modify database", [&window] { window.OnModifyDatabase(); });
    menu.addSeparator();
    add("Close", [&window] { window.OnClose(); });
}
