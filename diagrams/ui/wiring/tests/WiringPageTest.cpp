#include "core/image/TwinsAhead.h"
#include "core/ui/testing/FakeMainDlg.h"
#include "diagrams/ui/wiring/ElectricDrawDlg.h"
#include "diagrams/ui/wiring/ElectricDrawEditor.h"
#include "diagrams/wiring/ElectricInEntity.h"
#include "diagrams/wiring/WiringDiagram.h"
#include "diagrams/wiring/WiringImages.h"
#include "diagrams/wiring/tests/WiringProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The wiring page over a project of two systems, the first current.
class WiringPage : public WiringProject
{
protected:
    void SetUp() override
    {
        WiringProject::SetUp();
        north = System(QStringLiteral("North"), 3);
        south = System(QStringLiteral("South"), 2);
        project.CurrentSystem().Set(north);
        page = std::make_unique<CElectricDrawDlg>();
        page->resize(700, 500);
    }

    CWiringDiagram& Diagram() { return page->Editor()->Diagram(); }
    bool Fresh(CUnitSystem* system) { return IsWiringDrawingFresh(*system, project); }

    FakeMainDlg main{kStepController, StepBar::Controller};
    CUnitSystem* north = nullptr;
    CUnitSystem* south = nullptr;
    std::unique_ptr<CElectricDrawDlg> page;
};

} // namespace

TEST_F(WiringPage, ShowingDrawsTheCurrentSystemAndItsDrawings)
{
    EXPECT_EQ(page->Container().GetPaperSize(), QSize(800, 16000));
    EXPECT_EQ(page->Editor()->GetGridSize(), QSize(50, 50));
    page->show();
    EXPECT_EQ(page->Editor()->geometry(), page->rect());
    EXPECT_EQ(Diagram().System(), north);
    EXPECT_EQ(Diagram().InEntities().size(), 3);
    EXPECT_EQ(Diagram().Wires().size(), 3);
    EXPECT_TRUE(Fresh(north));
    EXPECT_FALSE(Fresh(south));
    EXPECT_TRUE(user.messages.isEmpty());

    // The system manager makes the other system current: its diagram replaces the first.
    project.CurrentSystem().Set(south);
    EXPECT_EQ(Diagram().System(), south);
    EXPECT_EQ(Diagram().InEntities().size(), 2);
    EXPECT_TRUE(Fresh(south));
    for (const auto& node : north->m_EquipmentAr) {
        if (node->m_nStyle == kIndoorUnit) {
            EXPECT_EQ(static_cast<CInUnitMap&>(*node).m_pWiring, nullptr);
        }
    }
}

// Hidden, the page keeps no diagram of a system that stopped being current, and a project
// that frees its systems finds none of its nodes pointing into the diagram.
TEST_F(WiringPage, TheDiagramLetsGoOfSystemsTheProjectDrops)
{
    page->show();
    page->hide();
    project.CurrentSystem().Set(south);
    EXPECT_EQ(page->Container().GetSize(), 0);
    EXPECT_EQ(Diagram().System(), nullptr);

    page->show();
    EXPECT_EQ(Diagram().System(), south);
    project.DeleteUnitSystem(south);
    EXPECT_EQ(page->Container().GetSize(), 0);
    EXPECT_EQ(Diagram().System(), nullptr);

    project.CurrentSystem().Set(north);
    EXPECT_EQ(Diagram().System(), north);
    project.Clear();
    EXPECT_EQ(page->Container().GetSize(), 0);
    page->ForgetSystems();
    EXPECT_EQ(Diagram().System(), nullptr);
}

TEST(WiringPageEnd, APageThatOutlivesItsProjectLeavesTheFreedNodesAlone)
{
    TempProgramFolder folder;
    InteractionRecorder user;
    auto project = std::make_unique<CProject>();
    CUnitSystem* system = build::System(*project, QStringLiteral("S1"));
    project->CurrentSystem().Set(system);
    CElectricDrawDlg page;
    page.show();
    ASSERT_EQ(page.Editor()->Diagram().System(), system);
    project.reset(); // the main window's project goes before its pages
}

TEST_F(WiringPage, TheResultsStepNeedsAFreshDrawingOfEverySystem)
{
    page->show();
    EXPECT_EQ(page->CheckAllSystemsDrawn(1), 0);
    EXPECT_EQ(main.calculations, QList<int>{});
    EXPECT_EQ(user.messageTexts(), QStringList{"South system haven't finished wiring drawing"});

    page->DrawAllSystems();
    EXPECT_EQ(Diagram().System(), north); // the current system is shown again
    user.messages.clear();
    EXPECT_EQ(page->CheckAllSystemsDrawn(1), 1);
    EXPECT_EQ(page->CheckAllSystemsDrawn(0), 0); // the piping calculation's answer stands
    EXPECT_TRUE(user.messages.isEmpty());
}

// Every system's twin is written while the next system is drawn: a folder in the way of one,
// there before or come after its drawing was painted, leaves that system's drawing not
// current, which the check before the results tells.
TEST_F(WiringPage, DrawingEverySystemLeavesASystemWhoseTwinCannotBeWrittenNotDrawn)
{
    page->show();
    const QString southBitmap = WiringImagePath(south->m_szKeyName, QStringLiteral(".bmp"));
    const auto block = [&] {
        ASSERT_TRUE(QDir().mkpath(southBitmap));
    };
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "in the way before" : "comes later");
        if (before)
            block();
        {
            const TwinWritersHeld held(before ? std::function<void()>() : block);
            page->DrawAllSystems();
        }
        EXPECT_TRUE(Fresh(north));
        EXPECT_FALSE(Fresh(south));
        user.messages.clear();
        EXPECT_EQ(page->CheckAllSystemsDrawn(1), 0);
        EXPECT_EQ(user.messageTexts(), QStringList{"South system haven't finished wiring drawing"});
        ASSERT_TRUE(QDir(southBitmap).removeRecursively());
    }
    page->DrawAllSystems();
    EXPECT_TRUE(QFileInfo(southBitmap).isFile());
    EXPECT_EQ(page->CheckAllSystemsDrawn(1), 1);
}

TEST_F(WiringPage, ShowingTellsOfUnitsLeftOutAndOfDrawingsNotWritten)
{
    static_cast<CInUnitMap*>(north->m_EquipmentAr[2].get())->m_pUnit = nullptr;
    page->show();
    EXPECT_EQ(user.messageTexts(),
              QStringList{"North: These indoor units have no unit and are left out of the wiring "
                          "drawing: IU-2"});
    page->hide();

    // A file where the drawings' folder should be: nothing can be written.
    ASSERT_TRUE(QDir(folder.file("result/image")).removeRecursively());
    QFile blocker(folder.file("result/image"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    project.CurrentSystem().Set(south);
    user.messages.clear();
    page->show();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].text.startsWith(
        QStringLiteral("The wiring drawing could not be written to ") +
        folder.file("result/image/")))
        << user.messages[0].text.toStdString();
    EXPECT_FALSE(Fresh(south));
}

// Drawing every system leaves a drawing still written for what its system shows as it is.
TEST_F(WiringPage, DrawingEverySystemLeavesFreshDrawingsAlone)
{
    page->show();
    page->DrawAllSystems();
    ASSERT_TRUE(Fresh(north) && Fresh(south));
    const QString southBitmap = WiringImagePath(south->m_szKeyName, QStringLiteral(".bmp"));
    ASSERT_TRUE(QFile::remove(southBitmap));
    page->DrawAllSystems();
    EXPECT_FALSE(QFileInfo::exists(southBitmap));
    EXPECT_EQ(Diagram().System(), north);

    // The drawing of a system whose result was kept and never shown is written again.
    ASSERT_TRUE(QFile::remove(WiringImagePath(south->m_szKeyName, QStringLiteral(".emf"))));
    page->DrawAllSystems();
    EXPECT_TRUE(Fresh(south));
    EXPECT_TRUE(QFileInfo::exists(southBitmap));
    EXPECT_EQ(Diagram().System(), north);
}
