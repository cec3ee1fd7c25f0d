#include "diagrams/framework/DiagramLine.h"
#include "diagrams/framework/tests/FakePropertyDialog.h"
#include "diagrams/ui/tests/WindowFixture.h"

using ModesTest = WindowTest;

TEST_F(ModesTest, ClickOnEmptyPaperSelectsWhatTouchesTheTwoByTwoSquare)
{
    Box(10, 10, 50, 50, "a");
    Box(100, 10, 150, 50, "b");
    container.GetAt(1)->Select(true);

    Press(QPoint(300, 200)); // empty paper
    EXPECT_EQ(wnd.GetInteractMode(), kModeSelectRect);
    EXPECT_TRUE(Selected().isEmpty());
    Release(QPoint(300, 200));
    EXPECT_EQ(wnd.GetInteractMode(), kModeIdle);
    EXPECT_TRUE(Selected().isEmpty());

    // On the box's right edge (which lies outside it), the square around the point reaches in.
    Click(QPoint(50, 20));
    EXPECT_EQ(Selected(), QStringList({"a"}));
}

TEST_F(ModesTest, DraggingARectangleSelectsEveryEntityItTouches)
{
    Box(10, 10, 50, 50, "a");
    Box(100, 10, 150, 50, "b");
    Box(100, 200, 150, 250, "c");
    Press(QPoint(5, 60));
    Drag(QPoint(120, 40));
    Release(QPoint(120, 40));
    EXPECT_EQ(Selected(), QStringList({"a", "b"}));

    // Scrolled and zoomed, the rectangle is still taken in canvas units.
    wnd.SetZoom(2.0);
    wnd.SetVScroll(300);
    Press(QPoint(180, 110)); // canvas (90, 205)
    Drag(QPoint(230, 160));  // canvas (115, 230)
    Release(QPoint(230, 160));
    EXPECT_EQ(Selected(), QStringList({"c"}));
}

TEST_F(ModesTest, PressOnOneOfSeveralSelectedMovesThemAll)
{
    Box(10, 10, 50, 50, "a");
    Box(100, 10, 150, 50, "b");
    Box(200, 10, 250, 50, "c");
    container.GetAt(0)->Select(true);
    container.GetAt(1)->Select(true);

    Press(QPoint(120, 30));
    EXPECT_EQ(wnd.GetInteractMode(), kModeMove);
    EXPECT_EQ(Selected(), QStringList({"a", "b"})); // the selection stays
    EXPECT_EQ(wnd.MovingObject(), container.GetAt(1));
    Drag(QPoint(135, 50));
    Release(QPoint(135, 50));
    EXPECT_EQ(container.GetAt(0)->GetRect(), (DiagramRect{25, 30, 65, 70}));
    EXPECT_EQ(container.GetAt(1)->GetRect(), (DiagramRect{115, 30, 165, 70}));
    EXPECT_EQ(container.GetAt(2)->GetRect(), (DiagramRect{200, 10, 250, 50}));
    EXPECT_TRUE(container.IsModified());

    // The press took a snapshot: one undo puts both back.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(container.GetAt(0)->GetRect(), (DiagramRect{10, 10, 50, 50}));
    EXPECT_EQ(container.GetAt(1)->GetRect(), (DiagramRect{100, 10, 150, 50}));
}

TEST_F(ModesTest, ControlClickTogglesOneEntity)
{
    Box(10, 10, 50, 50, "a");
    Box(100, 10, 150, 50, "b");
    Click(QPoint(30, 30));
    Click(QPoint(120, 30), Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList({"a", "b"}));
    EXPECT_EQ(wnd.GetInteractMode(), kModeIdle);
    Click(QPoint(30, 30), Qt::ControlModifier);
    EXPECT_EQ(Selected(), QStringList({"b"}));
    Click(QPoint(30, 30)); // without Control: alone
    EXPECT_EQ(Selected(), QStringList({"a"}));
}

TEST_F(ModesTest, MovingSnapsToTheGridOnRelease)
{
    Box(10, 10, 50, 50, "a");
    wnd.m_bSnapToGrid = true;
    wnd.SetGridSize(QSize(50, 50));
    Press(QPoint(30, 30));
    Drag(QPoint(108, 61));
    Release(QPoint(108, 61)); // left 88, top 41: snapped to 100, 50, size kept
    EXPECT_EQ(container.GetAt(0)->GetRect(), (DiagramRect{100, 50, 140, 90}));
}

TEST_F(ModesTest, MarkerResizesWithinTheSizeLimits)
{
    CEntity* box = Box(10, 10, 50, 50, "a");
    box->SetConstraints(QSize(20, 20), QSize(100, -1));
    Click(QPoint(30, 30));
    Press(QPoint(50, 50)); // the bottom-right marker
    EXPECT_EQ(wnd.GetInteractMode(), kModeResize);
    EXPECT_EQ(wnd.GetSubMode(), kHitBottomRight);
    Drag(QPoint(80, 70));
    EXPECT_EQ(box->GetRect(), (DiagramRect{10, 10, 80, 70}));
    Drag(QPoint(300, 250)); // no wider than 100; no height limit
    EXPECT_EQ(box->GetRect(), (DiagramRect{10, 10, 110, 250}));
    Drag(QPoint(0, 0)); // no smaller than 20 x 20, the left and top stay
    EXPECT_EQ(box->GetRect(), (DiagramRect{10, 10, 30, 30}));
    Release(QPoint(0, 0));
    EXPECT_EQ(wnd.GetInteractMode(), kModeIdle);

    // The left-middle marker moves the left edge only.
    Press(QPoint(10, 20));
    EXPECT_EQ(wnd.GetSubMode(), kHitLeftMiddle);
    Drag(QPoint(-5, 90));
    Release(QPoint(-5, 90));
    EXPECT_EQ(box->GetRect(), (DiagramRect{-4, 10, 30, 30})); // -5 + 0.5, cut toward zero
}

TEST_F(ModesTest, ResizingSnapsTheDraggedEdges)
{
    CEntity* box = Box(10, 10, 50, 50, "a");
    Click(QPoint(30, 30));
    wnd.m_bSnapToGrid = true;
    wnd.SetGridSize(QSize(25, 25));
    Press(QPoint(50, 30)); // right-middle marker
    Drag(QPoint(88, 90));
    Release(QPoint(88, 90));
    EXPECT_EQ(box->GetRect(), (DiagramRect{10, 10, 100, 50}));
}

TEST_F(ModesTest, DrawingPlacesACopyOfTheTemplateAndSizesIt)
{
    wnd.StartDrawingObject(std::make_unique<CDiagramLine>());
    EXPECT_EQ(wnd.GetInteractMode(), kModeDraw);
    Press(QPoint(40, 60));
    EXPECT_EQ(wnd.GetInteractMode(), kModeResize);
    Drag(QPoint(20, 100));
    Release(QPoint(20, 100));
    ASSERT_EQ(container.GetSize(), 1);
    auto* line = dynamic_cast<CDiagramLine*>(container.GetAt(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetRect(), (DiagramRect{40, 60, 20, 100})); // drawn from the press point
    EXPECT_TRUE(line->IsSelected());
    EXPECT_EQ(wnd.GetInteractMode(), kModeIdle); // one entity per arming
    EXPECT_FALSE(wnd.IsDrawing());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(container.GetSize(), 0);

    // Continuous drawing stays armed; a press outside the paper under restraint draws nothing.
    wnd.m_bMultiDraw = true;
    wnd.m_nRestraint = 1;
    wnd.StartDrawingObject(std::make_unique<CEntity>());
    Click(QPoint(10, 10));
    EXPECT_EQ(wnd.GetInteractMode(), kModeDraw);
    Click(QPoint(30, 30));
    EXPECT_EQ(container.GetSize(), 2);
    wnd.SetZoom(0.3); // the paper ends at client x 300
    Press(QPoint(350, 30));
    EXPECT_EQ(wnd.GetInteractMode(), kModeIdle);
    Release(QPoint(350, 30));
    EXPECT_EQ(container.GetSize(), 2);
}

TEST_F(ModesTest, PaperMarkersResizeThePaper)
{
    wnd.m_bResizePaper = true;
    container.SetPaperSize(QSize(300, 200));
    wnd.UpdateScrollbars();
    Box(10, 10, 200, 120, "a");
    wnd.m_nRestraint = 1;

    Press(QPoint(300, 100)); // the paper's right-middle marker: the width only
    EXPECT_EQ(wnd.GetInteractMode(), kModePaper);
    EXPECT_EQ(wnd.GetSubMode(), kHitRightMiddle);
    EXPECT_TRUE(wnd.IsPaperSelected());
    Drag(QPoint(330, 10));
    Release(QPoint(330, 10));
    EXPECT_EQ(container.GetPaperSize(), QSize(330, 200));
    EXPECT_EQ(wnd.GetCursor(QPoint(330, 100)).shape(), Qt::SizeHorCursor);

    Press(QPoint(330, 200)); // bottom-right: both
    EXPECT_EQ(wnd.GetSubMode(), kHitBottomRight);
    Drag(QPoint(350, 260));
    EXPECT_EQ(container.GetPaperSize(), QSize(350, 260));
    Drag(QPoint(100, 100)); // not inside the entities
    EXPECT_EQ(container.GetPaperSize(), QSize(200, 120));
    Release(QPoint(100, 100));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(container.GetPaperSize(), QSize(330, 200));
}

TEST_F(ModesTest, TheWindowForgetsAnEntityFreedWhileItIsDragged)
{
    Box(10, 10, 50, 50, "a");
    Box(100, 10, 150, 50, "b");
    container.SelectAll();
    Press(QPoint(30, 30));
    ASSERT_EQ(wnd.MovingObject(), container.GetAt(0));
    container.RemoveAt(0); // an editor's own change while the button is held
    EXPECT_EQ(wnd.MovingObject(), nullptr);
    Drag(QPoint(60, 60));
    Release(QPoint(60, 60));
    // The one left selected follows the pointer instead.
    EXPECT_EQ(container.GetAt(0)->GetRect(), (DiagramRect{40, 40, 90, 80}));

    Press(QPoint(90, 80)); // its bottom-right marker
    ASSERT_EQ(wnd.GetInteractMode(), kModeResize);
    Key(Qt::Key_Delete);
    Drag(QPoint(200, 100)); // nothing left to size
    Release(QPoint(200, 100));
    EXPECT_EQ(container.GetSize(), 0);
}

TEST_F(ModesTest, RightButtonSelectsTheEntityUnderIt)
{
    Box(10, 10, 50, 50, "a");
    Box(100, 10, 150, 50, "b");
    container.GetAt(0)->Select(true);
    wnd.popupChoice = kCmdToFront;
    Press(QPoint(120, 30), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(Selected(), QStringList({"b"}));
    Release(QPoint(120, 30), Qt::NoModifier, Qt::RightButton);
    // The entity's popup went to the entity.
    EXPECT_EQ(wnd.popupItems, QStringList({"Cut", "Copy", "Duplicate", "Up", "Down", "To front",
                                           "To back", "Properties"}));
    wnd.popupChoice = kCmdToBack;
    Press(QPoint(120, 30), Qt::NoModifier, Qt::RightButton);
    Release(QPoint(120, 30), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(Order(), QStringList({"b", "a"}));

    // Elsewhere, the window's popup, greyed by what there is to act on.
    wnd.popupChoice = kCmdMenuCopy;
    Press(QPoint(300, 200), Qt::NoModifier, Qt::RightButton);
    Release(QPoint(300, 200), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(wnd.popupItems, QStringList({"Cut", "Copy", "-Paste", "-Group", "-Ungroup"}));
    EXPECT_EQ(container.ObjectsInPaste(), 1);
    container.SelectAll();
    Press(QPoint(300, 200), Qt::NoModifier, Qt::RightButton);
    Release(QPoint(300, 200), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(wnd.popupItems, QStringList({"Cut", "Copy", "Paste", "Group", "Ungroup"}));

    // The editors show no popup of their own.
    wnd.windowPopups = false;
    wnd.popupItems.clear();
    Press(QPoint(300, 200), Qt::NoModifier, Qt::RightButton);
    Release(QPoint(300, 200), Qt::NoModifier, Qt::RightButton);
    EXPECT_TRUE(wnd.popupItems.isEmpty());
}

TEST_F(ModesTest, DoubleClickShowsTheProperties)
{
    FakePropertyDialog dialog;
    CEntity* box = Box(10, 10, 50, 50, "a");
    box->SetPropertyDialog(&dialog, 176);
    DoubleClick(QPoint(30, 30));
    EXPECT_EQ(dialog.created, 1);
    EXPECT_TRUE(dialog.shown);
    // A press elsewhere hides the dialogs of the entities it leaves unselected.
    Click(QPoint(300, 200));
    EXPECT_FALSE(dialog.shown);
    container.RemoveAll(); // before the dialog goes
}

TEST_F(ModesTest, CursorShowsWhatAPressWouldDo)
{
    Box(10, 10, 50, 50, "a");
    EXPECT_EQ(wnd.GetCursor(QPoint(50, 50)).shape(), Qt::ArrowCursor); // not selected
    Click(QPoint(30, 30));
    struct Case
    {
        QPoint at;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {{50, 50}, Qt::SizeFDiagCursor}, {{10, 50}, Qt::SizeBDiagCursor},
        {{30, 10}, Qt::SizeVerCursor},   {{50, 30}, Qt::SizeHorCursor},
        {{30, 30}, Qt::ArrowCursor}, // the body of a selected entity: the window's own
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wnd.GetCursor(c.at).shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
    wnd.StartDrawingObject(std::make_unique<CEntity>());
    EXPECT_EQ(wnd.GetCursor(QPoint(50, 50)).shape(), Qt::CrossCursor);
}

TEST_F(ModesTest, AlignmentFollowsTheTopmostSelectedEntity)
{
    struct Case
    {
        void (CDrawEntityWnd::*operation)();
        DiagramRect first;
    };
    const Case cases[] = {
        {&CDrawEntityWnd::LeftAlign, {100, 10, 130, 30}},
        {&CDrawEntityWnd::RightAlign, {130, 10, 160, 30}},
        {&CDrawEntityWnd::TopAlign, {10, 80, 40, 100}},
        {&CDrawEntityWnd::BottomAlign, {10, 120, 40, 140}},
        {&CDrawEntityWnd::MakeSameSize, {10, 10, 70, 70}},
    };
    for (const Case& c : cases) {
        container.RemoveAll();
        Box(10, 10, 40, 30, "a");
        Box(100, 80, 160, 140, "reference");
        container.SelectAll();
        (wnd.*c.operation)();
        EXPECT_EQ(container.GetAt(0)->GetRect(), c.first);
        EXPECT_EQ(container.GetAt(1)->GetRect(), (DiagramRect{100, 80, 160, 140}));
    }
    // One selected entity: nothing to align to.
    container.GetAt(1)->Select(false);
    wnd.LeftAlign();
    EXPECT_EQ(container.GetAt(0)->GetRect(), (DiagramRect{10, 10, 70, 70}));
}
