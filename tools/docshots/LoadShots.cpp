// load_docshots <program folder> <out folder>
// Pictures of the floor and room page, the room load editor with its hourly chart and the
// schedule editor over a small building, in English and in Chinese; the program folder's
// product database gives the texts.

#include "core/base/AppPaths.h"
#include "core/image/ResourceLibrary.h"
#include "core/services/Units.h"
#include "load/LoadItems.h"
#include "load/Room.h"
#include "load/ui/LoadDiagramDlg.h"
#include "load/ui/LoadDialog.h"
#include "load/ui/RoomSetDlg.h"
#include "load/ui/SetTimeDlg.h"
#include "platform/widgets/OptionTree.h"
#include "platform/widgets/TreeListCtrl.h"
#include "project/Project.h"
#include "tools/docshots/ShotKit.h"

#include <QDir>
#include <QPainter>
#include <QTreeWidget>

namespace {

HourSeries OfficeHours(double during)
{
    HourSeries hours{};
    for (int h = 8; h <= 17; ++h)
        hours[h] = during;
    return hours;
}

// Three floors of offices; room 1001 also carries load items.
void BuildBuilding(CProject& project, const ShotLanguage& language)
{
    const struct
    {
        int floor;
        const char* english;
        const char* chinese;
        const char* area;
        const char* index;
    } rooms[] = {
        {0, "Office", "办公室", "36", "140"},  {0, "Meeting room", "会议室", "24", "200"},
        {0, "Reception", "前台", "30", "150"}, {1, "Office", "办公室", "48", "140"},
        {1, "Library", "图书馆", "60", "130"}, {2, "Gym", "健身房", "80", "200"},
    };
    project.m_szProjectName = ShotText(language, "Office building", "办公楼");
    for (int f = 0; f < 3; ++f)
        project.AddFloor();
    for (const auto& r : rooms) {
        CRoom* room = project.Floors()[r.floor]->AddRoom();
        room->m_szRoomName = ShotText(language, r.english, r.chinese);
        room->m_szArea = room->m_szEstimateArea = QString::fromLatin1(r.area);
        room->m_szIndex = QString::fromLatin1(r.index);
        room->m_szHeatIndex = QStringLiteral("80");
        room->m_szDryTemp = QStringLiteral("26");
        room->m_szWetTemp = QStringLiteral("19.5");
    }
    CRoom* office = project.Floors()[0]->Rooms()[0].get();
    const auto add = [office](int kind, QStringList texts) {
        CParameterBase* item = office->AddItem(CreateLoadItem(kind));
        for (const ItemInput& input : item->Inputs())
            *input.text = texts.isEmpty() ? QString() : texts.takeFirst();
        return item;
    };
    add(ItemWall, {"18", "0.8", "SOUTH"});
    add(ItemWindow, {"6", "2.8", "SOUTH", "0.7"});
    add(ItemWall, {"12", "0.8", "WEST"});
    add(ItemRoof, {"36", "0.6"});
    *add(ItemBody, {"4"})->Schedule() = OfficeHours(100.0);
    *add(ItemEquipment, {"600"})->Schedule() = OfficeHours(80.0);
    *add(ItemLight, {"360"})->Schedule() = OfficeHours(100.0);
    add(ItemNewAir, {"120"});
}

QTreeWidgetItem* RoomItem(QTreeWidget* tree, const QString& roomNo)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (CLoadDialog::GetItemLevel(*it) == 2 && (*it)->text(0) == roomNo)
            return *it;
    return nullptr;
}

// A dialog's picture under a caption bar with its title, as the desktop frames it.
QImage Framed(QWidget& dialog, const QString& title)
{
    const QImage face = GrabShot(dialog);
    QImage framed(face.width() + 2, face.height() + 26, QImage::Format_RGB32);
    framed.fill(QColor(120, 130, 140));
    QPainter p(&framed);
    p.fillRect(1, 1, face.width(), 24, QColor(52, 98, 150));
    p.setPen(Qt::white);
    QFont font = dialog.font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(8, 1, face.width() - 8, 24), Qt::AlignVCenter | Qt::AlignLeft, title);
    p.drawImage(1, 25, face);
    return framed;
}

bool ShotsIn(const ShotLanguage& language, const QDir& out)
{
    CProject project;
    project.m_nUnitIndex = 1; // W
    SetUnitChoiceSource([&project] { return UnitChoice{project.m_nUnit, project.m_nUnitIndex}; });
    BuildBuilding(project, language);
    const QString suffix = QString::fromLatin1(language.suffix);
    bool ok = true;

    // The floor and room page in the rough mode: the estimate of the office.
    {
        project.m_nLoadCalculation = 1;
        CLoadDialog page;
        page.resize(1000, 420);
        GrabShot(page);
        page.SelectItem(RoomItem(page.Tree(), QStringLiteral("1001")));
        page.OnTreeClick();
        ok &= SaveShot(GrabShot(page), out, QStringLiteral("load-floors-rooms-%1.png").arg(suffix));
    }

    // The room load editor on the office, a wall chosen, and its hourly chart below.
    {
        project.m_nLoadCalculation = 0;
        CLoadDialog page;
        page.resize(1000, 460);
        GrabShot(page);
        page.SelectItem(RoomItem(page.Tree(), QStringLiteral("1001")));
        page.OnTreeClick();
        auto* list = page.m_pRoomSetDlg->findChild<CTreeListCtrl*>(QStringLiteral("treelist5540"));
        list->SelectItem(list->topLevelItem(0)->child(0));
        page.m_pRoomSetDlg->OnListSelect();
        auto* grid = page.m_pRoomSetDlg->findChild<COptionTree*>(QStringLiteral("optiontree11120"));
        grid->SetSelectedItem(grid->GetRootItem()->GetChild()->GetSibling()); // K, described
        const QImage editor = GrabShot(page);

        CRoom* office = project.Floors()[0]->Rooms()[0].get();
        office->Calculate();
        CLoadDiagramDlg diagram(office->m_dbCoolLoad);
        diagram.resize(640, 300);
        const QImage chart = Framed(diagram, diagram.windowTitle());

        QImage both(editor.width(), editor.height() + chart.height() + 16, QImage::Format_RGB32);
        both.fill(QColor(238, 242, 245));
        QPainter p(&both);
        p.drawImage(0, 0, editor);
        p.drawImage((editor.width() - chart.width()) / 2, editor.height() + 8, chart);
        p.end();
        ok &= SaveShot(both, out, QStringLiteral("load-room-editor-%1.png").arg(suffix));
    }

    // The schedule editor on the equipment's office hours.
    {
        HourSeries hours = OfficeHours(80.0);
        hours[12] = 40.0;
        CSetTimeDlg editor(hours);
        ok &= SaveShot(Framed(editor, QString()), out,
                       QStringLiteral("load-schedule-%1.png").arg(suffix));
    }

    SetUnitChoiceSource({});
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    return ShotProgram(argc, argv, "load_docshots", [](const QString& folder, const QDir& out) {
        SetAppDirectory(folder);
        LoadResourceLibrary();
        return ShotsInEachLanguage("load_docshots", [&out](const ShotLanguage& language) {
            return ShotsIn(language, out);
        });
    });
}
