#include "vantro/VantroApp.h"

#include "core/ui/DesktopInteraction.h"
#include "vantro/pages/PageFactory.h"
#include "vantro/ui/VantroDlg.h"

CVantroApp::CVantroApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vantro"));
}

int CVantroApp::InitInstance()
{
    DesktopInteraction interaction;
    SetInteraction(&interaction);
    const CVantroPageFactory pages;
    int exitCode = 0;
    {
        CVantroDlg dlg(pages);
        if (dlg.OnInitDialog())
            dlg.exec();
        else
            exitCode = 1;
    }
    SetInteraction(nullptr);
    return exitCode;
}
