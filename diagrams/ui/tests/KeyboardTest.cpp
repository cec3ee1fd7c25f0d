#include "diagrams/framework/tests/FakePropertyDialog.h"
#include "diagrams/ui/DiagramKeys.h"
#include "diagrams/ui/tests/WindowFixture.h"

#include <optional>

using KeyboardTest = WindowTest;

namespace {

struct KeyPress
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

} // namespace

// Each row of the keyboard table on a diagram of four boxes a, b, c, d.
TEST_F(KeyboardTest, KeyTableActsOnTheSelection)
{
    const auto shift = Qt::ShiftModifier;
    const auto control = Qt::ControlModifier;
    struct Case
    {
        const char* name;
        QList<KeyPress> keys;
        QStringList select;
        const char* order;
        QStringList selected;
        std::optional<DiagramRect> topSelected; // the rectangle of the topmost selected
        int paste = 0;                          // clones on the clipboard afterwards
        double zoom = 1.0;
        bool snap = false;
        int keyInterface = kKeyAll;
    };
    const Case cases[] = {
        {"arrow", {{Qt::Key_Right}}, {"b"}, "a b c d", {"b"}, DiagramRect{101, 10, 151, 50}},
        {"arrow, two selected",
         {{Qt::Key_Up}},
         {"b", "c"},
         "a b c d",
         {"b", "c"},
         DiagramRect{200, 9, 250, 49}},
        {"arrow at zoom 0.5: 2 units",
         {{Qt::Key_Left}},
         {"b"},
         "a b c d",
         {"b"},
         DiagramRect{98, 10, 148, 50},
         0,
         0.5},
        {"arrow at zoom 2: at least 1 unit",
         {{Qt::Key_Down}},
         {"b"},
         "a b c d",
         {"b"},
         DiagramRect{100, 11, 150, 51},
         0,
         2.0},
        {"arrow with snapping: a grid step, snapped",
         {{Qt::Key_Left}},
         {"b"},
         "a b c d",
         {"b"},
         DiagramRect{96, 8, 146, 48},
         0,
         1.0,
         true},
        {"Shift+arrow sizes",
         {{Qt::Key_Right, shift}, {Qt::Key_Down, shift}},
         {"b"},
         "a b c d",
         {"b"},
         DiagramRect{100, 10, 151, 51}},
        {"Delete", {{Qt::Key_Delete}}, {"b", "c"}, "a d", {}, std::nullopt},
        {"Shift+Delete cuts", {{Qt::Key_Delete, shift}}, {"b"}, "a c d", {}, std::nullopt, 1},
        {"Insert duplicates one",
         {{Qt::Key_Insert}},
         {"b"},
         "a b c d b",
         {"b"},
         DiagramRect{110, 20, 160, 60}},
        {"Insert with two selected",
         {{Qt::Key_Insert}},
         {"b", "c"},
         "a b c d",
         {"b", "c"},
         DiagramRect{200, 10, 250, 50}},
        {"Control+C, Shift+Insert pastes",
         {{Qt::Key_C, control}, {Qt::Key_Insert, shift}},
         {"a"},
         "a b c d a",
         {"a"},
         DiagramRect{10, 20, 60, 60},
         1},
        {"Control+A",
         {{Qt::Key_A, control}},
         {},
         "a b c d",
         {"a", "b", "c", "d"},
         DiagramRect{300, 10, 350, 50}},
        {"Control+X", {{Qt::Key_X, control}}, {"a"}, "b c d", {}, std::nullopt, 1},
        {"Control+C, Control+V",
         {{Qt::Key_C, control}, {Qt::Key_V, control}},
         {"d"},
         "a b c d d",
         {"d"},
         DiagramRect{310, 20, 360, 60},
         1},
        {"Control+Z after Delete",
         {{Qt::Key_Delete}, {Qt::Key_Z, control}},
         {"b"},
         "a b c d",
         {"b"},
         DiagramRect{100, 10, 150, 50}},
        {"Page Up", {{Qt::Key_PageUp}}, {"b"}, "a c b d", {"b"}, DiagramRect{100, 10, 150, 50}},
        {"Control+Page Up",
         {{Qt::Key_PageUp, control}},
         {"b"},
         "a c d b",
         {"b"},
         DiagramRect{100, 10, 150, 50}},
        {"Page Down", {{Qt::Key_PageDown}}, {"c"}, "a c b d", {"c"}, DiagramRect{200, 10, 250, 50}},
        {"Control+Page Down",
         {{Qt::Key_PageDown, control}},
         {"c"},
         "c a b d",
         {"c"},
         DiagramRect{200, 10, 250, 50}},
        {"Page Up with two selected",
         {{Qt::Key_PageUp}},
         {"a", "b"},
         "a b c d",
         {"a", "b"},
         DiagramRect{100, 10, 150, 50}},
        {"Delete switched off",
         {{Qt::Key_Delete}},
         {"b"},
         "a b c d",
         {"b"},
         DiagramRect{100, 10, 150, 50},
         0,
         1.0,
         false,
         kKeyAll & ~kKeyDelete},
        {"no keys at all",
         {{Qt::Key_A, control}},
         {"b"},
         "a b c d",
         {"b"},
         DiagramRect{100, 10, 150, 50},
         0,
         1.0,
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container.RemoveAll();
        container.ClearUndo();
        container.ClearPaste();
        for (int i = 0; i < 4; ++i) {
            Box(i * 100, 10, i * 100 + 50, 50, QString(QChar('a' + i)));
        }
        for (int i = 0; i < 4; ++i) {
            container.GetAt(i)->Select(c.select.contains(container.GetAt(i)->GetTitle()));
        }
        wnd.SetZoom(c.zoom);
        wnd.m_bSnapToGrid = c.snap;
        wnd.m_nKeyInterface = c.keyInterface;
        for (const KeyPress& k : c.keys) {
            Key(k.key, k.modifiers);
        }
        EXPECT_EQ(Order().join(' '), c.order);
        EXPECT_EQ(Selected(), c.selected);
        if (c.topSelected) {
            ASSERT_NE(wnd.GetSelectedObject(), nullptr);
            EXPECT_EQ(wnd.GetSelectedObject()->GetRect(), *c.topSelected);
        }
        EXPECT_EQ(container.ObjectsInPaste(), c.paste);
    }
}

TEST_F(KeyboardTest, EveryChangeByKeyCanBeUndone)
{
    Box(10, 10, 50, 50, "a")->Select(true);
    const QList<KeyPress> changes = {
        {Qt::Key_Right}, {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Insert}, {Qt::Key_Delete}};
    for (const KeyPress& k : changes) {
        Key(k.key, k.modifiers);
    }
    EXPECT_EQ(Order(), QStringList({"a"}));
    for (int i = 0; i < changes.size(); ++i) {
        Key(Qt::Key_Z, Qt::ControlModifier);
    }
    ASSERT_EQ(container.GetSize(), 1);
    EXPECT_EQ(container.GetAt(0)->GetRect(), (DiagramRect{10, 10, 50, 50}));

    // An empty stack: nothing changes, not even the modified flag.
    container.SetModified(false);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(container.GetSize(), 1);
    EXPECT_FALSE(container.IsModified());
}

TEST_F(KeyboardTest, ControlEnterShowsThePropertiesOfTheOneSelected)
{
    FakePropertyDialog dialog;
    CEntity* a = Box(10, 10, 50, 50, "a");
    Box(100, 10, 150, 50, "b");
    a->SetPropertyDialog(&dialog, 176);
    container.SelectAll();
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(dialog.created, 0); // two selected
    container.GetAt(1)->Select(false);
    Key(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_TRUE(dialog.shown);
    container.RemoveAll(); // before the dialog goes
}

TEST_F(KeyboardTest, EscapeEndsDrawing)
{
    wnd.StartDrawingObject(std::make_unique<CEntity>());
    ASSERT_EQ(wnd.GetInteractMode(), kModeDraw);
    Key(Qt::Key_Escape);
    EXPECT_EQ(wnd.GetInteractMode(), kModeIdle);
    EXPECT_FALSE(wnd.IsDrawing());
    Click(QPoint(30, 30));
    EXPECT_EQ(container.GetSize(), 0);
}

TEST(DiagramKeys, RowsNeedTheirBit)
{
    using A = DiagramKeyAction;
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int bits;
        A action;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, kKeyArrows, A::MoveSelection},
        {Qt::Key_Left, Qt::NoModifier, kKeyAll & ~kKeyArrows, A::None},
        {Qt::Key_Insert, Qt::NoModifier, kKeyInsert, A::Duplicate},
        {Qt::Key_Insert, Qt::NoModifier, kKeyAll & ~kKeyInsert, A::None},
        {Qt::Key_Z, Qt::ControlModifier, kKeyControl, A::Undo},
        {Qt::Key_Z, Qt::ControlModifier, kKeyAll & ~kKeyControl, A::None},
        {Qt::Key_Z, Qt::NoModifier, kKeyAll, A::None},
        {Qt::Key_PageUp, Qt::ControlModifier, kKeyOrder, A::ToFront},
        {Qt::Key_PageUp, Qt::ControlModifier, kKeyAll & ~kKeyOrder, A::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiagramKeyTableAction(c.key, c.modifiers, c.bits), c.action)
            << c.key << " bits " << c.bits;
    }
}
