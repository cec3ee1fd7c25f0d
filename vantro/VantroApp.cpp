#include "vantro/VantroApp.h"

#include "core/ui/DesktopInteraction.h"
#include "platform/widgets/ProgressWnd.h"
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
    InstallProgressWindows();
    const CVantroPageFactory pages;
    int exitCode = 0;
    {
        CVantroDlg dlg(pages);
        if (dlg.OnInitDialog())
            dlg.exec();
        else
            exitCode = 1;
    }
    SetProgressOpener({});
    SetInteraction(nullptr);
    return exitCode;
}
