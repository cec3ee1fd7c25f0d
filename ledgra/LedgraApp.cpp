#include "ledgra/LedgraApp.h"

#include "core/ui/DesktopInteraction.h"
#include "ledgra/ui/LedgraDlg.h"

#include <QIcon>

CLedgraApp::CLedgraApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Ledgra"));
    setWindowIcon(QIcon(QStringLiteral(":/ledgra/ledgra.svg")));
}

int CLedgraApp::InitInstance()
{
    DesktopInteraction interaction;
    SetInteraction(&interaction);
    CLedgraDlg dlg;
    dlg.showMaximized();
    dlg.OnInitDialog();
    dlg.exec();
    SetInteraction(nullptr);
    return 0;
}
