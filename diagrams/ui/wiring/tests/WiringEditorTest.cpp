#include "core/ui/testing/FakeMainDlg.h"
#include "diagrams/ui/wiring/ElectricDrawEditor.h"
#include "diagrams/wiring/ElectricInEntity.h"
#include "diagrams/wiring/ElectricLineEntity.h"
#include "diagrams/wiring/WiringDiagram.h"
#include "diagrams/wiring/tests/WiringProject.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The editor with its popup answered by the test.
class TestWiringEditor : public CElectricDrawEditor
{
public:
    using CElectricDrawEditor::CElectricDrawEditor;
    int popupChoice = 0;
    QStringList popupItems;

protected:
    QAction* TrackPopup(QMenu& menu, QPoint) override
    {
        popupItems.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            popupItems << action->text();
            if (action->data().toInt() == popupChoice)
                chosen = action;
        }
        return chosen;
    }
};

// A system of three indoor units in the wiring editor, shown at zoom 1 from the canvas origin.
class WiringEditor : public WiringProject
{
protected:
    void SetUp() override
    {
        WiringProject::SetUp();
        system = System(QStringLiteral("S1"), 3);
        container.SetPaperSize(QSize(800, 16000));
        editor.Create(QRect(0, 0, 800, 700), &container);
        editor.m_bGridVisible = false;
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        ASSERT_TRUE(editor.ShowSystem(system));
    }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* target = editor.viewport();
        const QPointF global(target->mapToGlobal(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&editor, &event);
    }

    CElectricInEntity* Unit(int i) { return editor.Diagram().InEntities().value(i); }

    FakeMainDlg main{kStepController, StepBar::Controller};
    CUnitSystem* system = nullptr;
    CContainer container;
    TestWiringEditor editor;
};

} // namespace

// The diagram is rebuilt from the system, so nothing may copy or bring back its entities:
// Delete takes a unit away from the diagram and its node, and undo, cut, paste and duplicate
// do nothing.
TEST_F(WiringEditor, OffersNoUndoCutPasteOrDuplicate)
{
    Click(Unit(1)->CanvasRect().center());
    ASSERT_TRUE(Unit(1)->IsSelected());
    Key(Qt::Key_Insert); // duplicate
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(container.GetSize(), 1 + 3 + 3);

    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(container.GetSize(), 1 + 3 + 3);

    Key(Qt::Key_Delete);
    EXPECT_EQ(container.GetSize(), 1 + 2 + 3);
    EXPECT_EQ(editor.Diagram().InEntities().size(), 2);
    EXPECT_EQ(static_cast<CInUnitMap&>(*system->m_EquipmentAr[2]).m_pWiring, nullptr);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(container.GetSize(), 1 + 2 + 3);
}

// Units are not dragged; a release of the left button builds the wires for the units where
// the keys left them.
TEST_F(WiringEditor, TheWiresFollowTheUnitsAtEachRelease)
{
    const QPoint third = Unit(2)->CanvasRect().center();
    QWidget* target = editor.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(third), QPointF(target->mapToGlobal(third)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(third + QPoint(60, 80)),
                     QPointF(target->mapToGlobal(third + QPoint(60, 80))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    EXPECT_EQ(Unit(2)->Anchor(), QPoint(500, 420));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(third),
                        QPointF(target->mapToGlobal(third)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    EXPECT_EQ(editor.Diagram().Wires().size(), 3);

    Key(Qt::Key_Down); // the selected third unit, one unit lower
    EXPECT_EQ(editor.Diagram().Wires().size(), 3);
    Click(QPoint(700, 650)); // the paper
    EXPECT_EQ(editor.Diagram().Wires().size(), 2);
}

TEST_F(WiringEditor, ThePopupOffersTheSystemManagerPrintAndPreview)
{
    editor.popupChoice = CElectricDrawEditor::kCmdSystemManager;
    Click(QPoint(700, 650), Qt::RightButton);
    EXPECT_EQ(editor.popupItems, (QStringList{"System manager", "Print", "Preview"}));
    EXPECT_FALSE(main.panel.isHidden());
    Click(QPoint(700, 650), Qt::RightButton);
    EXPECT_TRUE(main.panel.isHidden());

    editor.popupChoice = CElectricDrawEditor::kCmdPreview;
    Click(Unit(0)->CanvasRect().center(), Qt::RightButton);
    ASSERT_EQ(user.opened.size(), 1);
    EXPECT_TRUE(user.opened[0].endsWith(QStringLiteral("/result/image/System0_Electric.bmp")));
    EXPECT_TRUE(user.messages.isEmpty());

    user.openResult = false;
    Click(QPoint(700, 650), Qt::RightButton);
    EXPECT_EQ(user.messageTexts(), QStringList{"File open failed"});
}
