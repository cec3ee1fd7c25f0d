#include "core/ui/DesktopInteraction.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantro"));
    DesktopInteraction interaction;
    SetInteraction(&interaction);
    QLabel window(QStringLiteral("Vantro"));
    window.setWindowTitle(QStringLiteral("Tevoxa 1.0"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
