#include "ziriza/ZirizaApp.h"

#include "core/ui/DesktopInteraction.h"
#include "ziriza/ui/ManageDlg.h"

#include <QIcon>

CManageApp::CManageApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Ziriza"));
    setWindowIcon(QIcon(QStringLiteral(":/ziriza/ziriza.svg")));
}

int CManageApp::InitInstance()
{
    DesktopInteraction interaction;
    SetInteraction(&interaction);
    const int exitCode = RunManageDlg();
    SetInteraction(nullptr);
    return exitCode;
}
