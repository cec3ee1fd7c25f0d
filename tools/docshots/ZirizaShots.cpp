// ziriza_docshots <program folder> <out folder>
// Pictures of Ziriza's main window (ziriza.png) and of its table editor on an outdoor product
// table (ziriza-table.png), on the program folder's product database, which is only read.

#include "core/base/AppPaths.h"
#include "platform/grid/GridCtrl.h"
#include "tools/docshots/ShotKit.h"
#include "ziriza/ui/ManageDlg.h"
#include "ziriza/ui/TableEditDlg.h"

#include <QDir>

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "ziriza_docshots", [](const QString& from, const QDir& out) {
        SetAppDirectory(from);
        CManageDlg main;
        if (!main.OnInitDialog())
            return 1;
        CTableEditDlg table(main.Connection(), QStringLiteral("VRFA_OUT"),
                            CTableEditDlg::OutdoorProducts);
        table.resize(980, 520);
        CGridCtrl* grid = table.Grid();
        grid->SetSelectedRange(3, 0, 3, grid->GetColumnCount() - 1);
        const bool ok = SaveShot(GrabShot(main), out, QStringLiteral("ziriza.png")) &&
                        SaveShot(GrabShot(table), out, QStringLiteral("ziriza-table.png"));
        return ok ? 0 : 1;
    });
}
