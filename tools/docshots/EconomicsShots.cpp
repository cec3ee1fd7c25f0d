// economics_docshots <program folder> <out folder>
// Pictures of the economics window on a day of January with day and night prices, and of the
// page its Calculate writes, in English and in Chinese. The program folder's product database
// gives the texts, its Brenvi the hourly loads; the page is written into a folder of its own.

#include "core/base/AppPaths.h"
#include "core/services/Units.h"
#include "load/Room.h"
#include "project/Project.h"
#include "reports/EconomicsReport.h"
#include "reports/ui/EconomicsDlg.h"
#include "reports/ui/LookResultDlg.h"
#include "reports/ui/WMDateCtrl.h"
#include "tools/docshots/ShotKit.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A Shanghai office of two systems; day prices from 8 to 22 h, night prices else.
void BuildProject(CProject& project, const ShotLanguage& language)
{
    project.m_szLongitude = QStringLiteral("121.4");
    project.m_szSummeryDry = QStringLiteral("34.4");
    project.m_szWinterDry = QStringLiteral("-2.2");
    const struct
    {
        const char* english;
        const char* chinese;
        const char* cool;
        const char* heat;
    } systems[] = {{"Offices", "办公区", "28000", "21000"}, {"Lobby", "大堂", "14000", "11000"}};
    CFloor* floor = project.AddFloor();
    for (const auto& s : systems) {
        auto owned = std::make_unique<CUnitSystem>(2);
        owned->m_szSystemName = ShotText(language, s.english, s.chinese);
        CUnitSystem* system = project.AddUnitSystem(std::move(owned));
        for (int h = 0; h < kHoursPerYear; ++h)
            (*system->m_dbPrice)[size_t(h)] = h % 24 >= 8 && h % 24 < 22 ? 0.95 : 0.45;
        CRoom* room = floor->AddRoom();
        room->m_szLoad = QString::fromLatin1(s.cool);
        room->m_szHeatLoad = QString::fromLatin1(s.heat);
        room->m_szDryTemp = QStringLiteral("26");
        project.SetRoomUnitCount(room, 1);
        system->m_SystemRows.append(room->m_RowList.front());
    }
}

void Click(CWMDateCtrl* calendar, const QDate& date)
{
    const QPoint at = calendar->FindCell(date)->m_rcCell.center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), calendar->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(calendar, &press);
}

bool ShotsIn(const ShotLanguage& language, const QDir& out)
{
    CProject project;
    project.m_nUnitIndex = 1; // W
    SetUnitChoiceSource([&project] { return UnitChoice{project.m_nUnit, project.m_nUnitIndex}; });
    BuildProject(project, language);
    const QString suffix = QString::fromLatin1(language.suffix);
    bool ok = true;
    {
        CEconomicsDlg window(project);
        window.resize(1400, 800);
        GrabShot(window);
        Click(window.findChild<CWMDateCtrl*>(QStringLiteral("calendar")), {2001, 1, 10});
        ok &= SaveShot(GrabShot(window), out, QStringLiteral("economics-%1.png").arg(suffix));
    }
    {
        CalculateAnnualEnergy(project);
        const QString page = WriteEconomicsPage(project);
        CLookResultDlg viewer(page, {});
        viewer.resize(520, 560);
        ok &= !page.isEmpty() &&
              SaveShot(GrabShot(viewer), out, QStringLiteral("economics-page-%1.png").arg(suffix));
    }
    SetUnitChoiceSource({});
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "economics_docshots", [](const QString& from, const QDir& out) {
        // The page goes into a program folder of its own; the delivered one is only read.
        QTemporaryDir folder;
        if (!CopyProgramFiles(from, folder.path(),
                              {"Product.mdb", "settings.ini", "libBrenvi.so", "uw.dat", "ut.dat",
                               "style/Html.dat", "style/Html_Chinese.dat"},
                              "economics_docshots"))
            return 1;
        SetAppDirectory(folder.path());
        return ShotsInEachLanguage("economics_docshots", [&out](const ShotLanguage& language) {
            return ShotsIn(language, out);
        });
    });
}
