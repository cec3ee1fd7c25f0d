// ziriza_docshots <program folder> <out folder>
// Pictures of Ziriza's main window (ziriza.png) and of its table editor on an outdoor product
// table (ziriza-table.png), on the program folder's product database, which is only read.

#include "core/base/AppPaths.h"
#include "platform/grid/GridCtrl.h"
#include "ziriza/ui/ManageDlg.h"
#include "ziriza/ui/TableEditDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

QImage Grab(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    return window.grab().toImage();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ziriza_docshots <program folder> <out folder>\n");
        return 2;
    }
    SetAppDirectory(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    CManageDlg main;
    if (!main.OnInitDialog())
        return 1;
    CTableEditDlg table(main.Connection(), QStringLiteral("VRFA_OUT"),
                        CTableEditDlg::OutdoorProducts);
    table.resize(980, 520);
    CGridCtrl* grid = table.Grid();
    grid->SetSelectedRange(3, 0, 3, grid->GetColumnCount() - 1);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const bool ok = Grab(main).save(out.filePath("ziriza.png")) &&
                    Grab(table).save(out.filePath("ziriza-table.png"));
    return ok ? 0 : 1;
}
