// manager_docshots <program folder> <out folder>
// The product-database browser on an outdoor unit (browser-outdoor.png) and the system
// manager panel beside the piping page (system-manager.png), in English.

#include "core/base/AppPaths.h"
#include "core/ui/MyDialog.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "project/Project.h"
#include "selection/ui/browse/BrowseDlg.h"
#include "selection/ui/manager/SystemMangerDlg.h"
#include "tools/docshots/ShotKit.h"

#include <QApplication>
#include <QDir>
#include <QTreeWidget>

namespace {

QImage BrowserShot()
{
    CBrowseDlg browser;
    browser.resize(1200, 640);
    browser.OnInitDialog();
    const QList<QTreeWidgetItem*> found =
        browser.Tree()->findItems(QStringLiteral("OUTDOOR-6-22HP"), Qt::MatchRecursive);
    if (found.isEmpty())
        return {};
    browser.Tree()->setCurrentItem(found.first());
    browser.show();
    QApplication::processEvents();
    return browser.grab().toImage();
}

// Three systems of the VRF-A heat pumps: the first passed its calculation, the second is
// current and marked for Paste, the third must be calculated.
void BuildProject(CProject& project)
{
    const char* const models[][2] = {
        {"GROUP1", "VOA-224"}, {"GROUP2", "VOA-280"}, {"GROUP3", "VOA-224"}};
    for (const auto& [name, model] : models) {
        auto system = std::make_unique<CUnitSystem>(2);
        system->m_szSystemName = QString::fromLatin1(name);
        system->m_szContents = QStringLiteral("VRF-A");
        system->m_szRefrigerant = QStringLiteral("R410A");
        COutUnit& outdoor = system->m_OutUnit;
        outdoor.m_szProductName = QStringLiteral("OUTDOOR-6-22HP");
        outdoor.m_szContents = system->m_szContents;
        outdoor.m_szRefrigerant = system->m_szRefrigerant;
        outdoor.m_szModel = QString::fromLatin1(model);
        outdoor.LoadSpecifications();
        project.AddUnitSystem(std::move(system));
    }
    project.RenumberUnitSystems();
    project.UnitSystems()[0]->m_bCalcPassed = 1;
    project.CurrentSystem().Set(project.UnitSystems()[1].get());
}

QImage ManagerShot()
{
    CProject project;
    BuildProject(project);
    CMyDialog face;
    face.resize(1200, 640);
    auto* page = new CDrawingDlg(&face);
    page->setGeometry(224, 0, 976, 640);
    auto* panel = dynamic_cast<CSystemMangerDlg*>(page->SystemManager());
    if (!panel)
        return {};
    panel->setParent(&face);
    panel->setGeometry(4, 4, 216, 632);
    panel->Manager().CopySystem(project.UnitSystems()[1].get());
    face.show();
    page->show();
    panel->show();
    QApplication::processEvents();
    QImage image = face.grab().toImage();
    delete page;
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "manager_docshots", [](const QString& from, const QDir& out) {
        SetAppDirectory(from);
        return ShotsInEachLanguage(
            "manager_docshots",
            [&out](const ShotLanguage&) {
                const bool browser =
                    SaveShot(BrowserShot(), out, QStringLiteral("browser-outdoor.png"));
                return SaveShot(ManagerShot(), out, QStringLiteral("system-manager.png")) &&
                       browser;
            },
            kEnglish);
    });
}
