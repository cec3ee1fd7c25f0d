#include "diagrams/framework/Container.h"

#include <gtest/gtest.h>

namespace {

// A container of entities titled "0", "1", ..., 20 units apart.
struct Diagram
{
    CContainer c;
    explicit Diagram(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto e = std::make_unique<CEntity>();
            e->SetRect(i * 20, 0, i * 20 + 10, 10);
            e->SetTitle(QString::number(i));
            c.Add(std::move(e));
        }
        c.SetModified(false);
    }
    // The titles in drawing order, "0 1 2".
    QString Order() const
    {
        QStringList titles;
        for (int i = 0; i < c.GetSize(); ++i) {
            titles << c.GetAt(i)->GetTitle();
        }
        return titles.join(' ');
    }
    void SelectTitles(const QStringList& titles)
    {
        for (int i = 0; i < c.GetSize(); ++i) {
            c.GetAt(i)->Select(titles.contains(c.GetAt(i)->GetTitle()));
        }
    }
};

// Records the entities a container frees, and whether each was still listed and alive when
// the holder was told.
struct Holder : IEntityHolder
{
    CContainer& container;
    QStringList told;
    explicit Holder(CContainer& c) : container(c) { c.AddHolder(this); }
    ~Holder() override { container.RemoveHolder(this); }
    void EntityRemoved(CEntity* entity) override
    {
        told << entity->GetTitle() + (container.Find(entity) >= 0 ? "" : " (gone)");
    }
};

} // namespace

TEST(Container, AddsRemovesAndFinds)
{
    Diagram d(4);
    EXPECT_EQ(d.c.GetAt(-1), nullptr);
    EXPECT_EQ(d.c.GetAt(4), nullptr);
    EXPECT_EQ(d.c.GetAt(0)->GetParent(), &d.c);

    d.c.RemoveAt(7); // out of range: nothing
    EXPECT_FALSE(d.c.IsModified());
    d.c.RemoveAt(1);
    EXPECT_TRUE(d.c.IsModified());
    EXPECT_EQ(d.Order(), "0 2 3");

    CEntity stranger;
    d.c.Remove(&stranger);
    EXPECT_EQ(d.c.Find(&stranger), -1);
    EXPECT_EQ(d.Order(), "0 2 3");

    d.SelectTitles({"0", "3"});
    EXPECT_EQ(d.c.GetSelectCount(), 2);
    d.c.RemoveAllSelected();
    EXPECT_EQ(d.Order(), "2");
    d.c.RemoveAll();
    EXPECT_EQ(d.c.GetSize(), 0);
}

TEST(Container, ChangesTheDrawingOrder)
{
    struct Case
    {
        const char* operation;
        int index;
        const char* order;
    };
    const Case cases[] = {
        {"Up", 3, "0 1 2 3"},   // the last cannot go up
        {"Up", 1, "0 2 1 3"},   //
        {"Down", 0, "0 1 2 3"}, // the first cannot go down
        {"Down", 2, "0 2 1 3"}, //
        {"ToFront", 0, "1 2 3 0"}, {"ToBack", 3, "3 0 1 2"}, {"ToFront", 3, "0 1 2 3"},
    };
    for (const Case& c : cases) {
        Diagram d(4);
        CEntity* e = d.c.GetAt(c.index);
        const QString op = c.operation;
        if (op == "Up")
            d.c.Up(e);
        else if (op == "Down")
            d.c.Down(e);
        else if (op == "ToFront")
            d.c.ToFront(e);
        else
            d.c.ToBack(e);
        EXPECT_EQ(d.Order(), c.order) << c.operation << " " << c.index;
    }
    Diagram d(3);
    d.c.Swap(0, 3);
    d.c.Swap(-1, 0);
    EXPECT_EQ(d.Order(), "0 1 2");
    EXPECT_FALSE(d.c.IsModified());
}

TEST(Container, UndoPutsTheNewestStateBack)
{
    Diagram d(2);
    d.c.SetPaperSize(QSize(800, 600));
    d.c.Snapshot();
    d.c.RemoveAt(0);
    d.c.SetPaperSize(QSize(100, 100));
    d.c.GetAt(0)->SetTitle("changed");
    d.c.Snapshot();
    d.c.RemoveAll();

    d.c.Undo();
    EXPECT_EQ(d.Order(), "changed");
    EXPECT_EQ(d.c.GetPaperSize(), QSize(100, 100));
    d.c.Undo();
    EXPECT_EQ(d.Order(), "0 1");
    EXPECT_EQ(d.c.GetPaperSize(), QSize(800, 600));
    EXPECT_EQ(d.c.GetAt(1)->GetParent(), &d.c);
    EXPECT_EQ(d.c.GetUndoCount(), 0);

    // An empty stack changes nothing, not even the modified flag.
    d.c.SetModified(false);
    d.c.Undo();
    EXPECT_EQ(d.Order(), "0 1");
    EXPECT_FALSE(d.c.IsModified());
}

TEST(Container, UndoStackKeepsAtMostItsLimit)
{
    struct Case
    {
        int limit; // 0 keeps every state
        int snapshots;
        int kept;
        const char* oldestKept; // the diagram the last undo brings back
    };
    const Case cases[] = {
        {3, 4, 3, "1 2"},   // the fourth drops the oldest
        {3, 3, 3, "0 1 2"}, //
        {0, 150, 150, "0 1 2"},
        {CContainer::kDefaultUndoLimit, 150, 100, "0 1 2"}, // the default bound
    };
    for (const Case& c : cases) {
        Diagram d(3);
        d.c.SetUndoLimit(c.limit);
        for (int i = 0; i < c.snapshots; ++i) {
            d.c.Snapshot();
            if (i == 0 && c.snapshots == 4) {
                d.c.RemoveAt(0); // the second state differs from the first
            }
        }
        EXPECT_EQ(d.c.GetUndoCount(), c.kept) << c.limit << "/" << c.snapshots;
        while (d.c.GetUndoCount() > 0) {
            d.c.Undo();
        }
        EXPECT_EQ(d.Order(), c.oldestKept) << c.limit << "/" << c.snapshots;
    }
    EXPECT_EQ(CContainer().GetUndoLimit(), 100);
}

TEST(Container, HoldersAreToldBeforeAnEntityIsFreed)
{
    // Every road that frees entities: remove, the selected ones, cut, undo, the end.
    Diagram d(3);
    QStringList told;
    {
        Holder holder(d.c);
        d.c.Remove(d.c.GetAt(0));
        d.SelectTitles({"2"});
        d.c.RemoveAllSelected();
        d.c.Snapshot();
        d.c.Cut(d.c.GetAt(0));
        d.c.Undo();
        told = holder.told;
    }
    EXPECT_EQ(told, QStringList({"0", "2", "1"})); // told while still listed

    // A container that ends tells its holders too.
    struct Recorder : IEntityHolder
    {
        QStringList told;
        void EntityRemoved(CEntity* entity) override { told << entity->GetTitle(); }
        void ContainerGone(CContainer*) override { told << "container"; }
    } recorder;
    {
        CContainer ending;
        ending.Add(std::make_unique<CEntity>())->SetTitle("last");
        ending.AddHolder(&recorder);
    }
    EXPECT_EQ(recorder.told, QStringList({"last", "container"}));
}

TEST(Container, GroupsAndDuplicates)
{
    Diagram d(3);
    d.SelectTitles({"0", "2"});
    d.c.Group();
    const int group = d.c.GetAt(0)->GetGroup();
    EXPECT_GT(group, 0);
    EXPECT_EQ(d.c.GetAt(2)->GetGroup(), group);
    EXPECT_EQ(d.c.GetAt(1)->GetGroup(), 0);
    d.SelectTitles({"0", "1"});
    d.c.Group();
    EXPECT_GT(d.c.GetAt(0)->GetGroup(), group); // a new number every time
    d.c.Ungroup();
    EXPECT_EQ(d.c.GetAt(0)->GetGroup(), 0);
    EXPECT_EQ(d.c.GetAt(2)->GetGroup(), group);

    d.c.Duplicate(d.c.GetAt(1));
    ASSERT_EQ(d.c.GetSize(), 4);
    EXPECT_EQ(d.c.GetAt(3)->GetRect(), (DiagramRect{30, 10, 40, 20}));
    CEntity stranger;
    d.c.Duplicate(&stranger);
    EXPECT_EQ(d.c.GetSize(), 4);
}

TEST(Clipboard, CopyOfOneEntityIsUngroupedAndOffsetOnce)
{
    Diagram d(2);
    d.c.GetAt(0)->SetGroup(9);
    d.c.Copy(d.c.GetAt(0));
    ASSERT_EQ(d.c.ObjectsInPaste(), 1);
    d.c.Paste();
    d.c.Paste();
    ASSERT_EQ(d.c.GetSize(), 4);
    for (int i : {2, 3}) {
        EXPECT_EQ(d.c.GetAt(i)->GetGroup(), 0);
        EXPECT_TRUE(d.c.GetAt(i)->IsSelected());
        EXPECT_EQ(d.c.GetAt(i)->GetRect(), (DiagramRect{10, 10, 20, 20})); // same place
        EXPECT_EQ(d.c.GetAt(i)->GetParent(), &d.c);
    }
    d.c.ClearPaste();
    EXPECT_EQ(d.c.ObjectsInPaste(), 0);
}

TEST(Clipboard, EveryPasteTakesFreshGroupNumbers)
{
    Diagram d(4);
    // Groups made as the program makes them, from the one counter.
    const int five = NextGroupNumber();
    const int seven = NextGroupNumber();
    d.c.GetAt(0)->SetGroup(five);
    d.c.GetAt(1)->SetGroup(five);
    d.c.GetAt(2)->SetGroup(seven);
    d.SelectTitles({"0", "1", "2", "3"});
    d.c.CopyAllSelected();
    ASSERT_EQ(d.c.ObjectsInPaste(), 4);

    QList<int> seen{five, seven};
    for (int paste = 0; paste < 2; ++paste) {
        d.c.UnselectAll();
        const int first = d.c.GetSize();
        d.c.Paste();
        ASSERT_EQ(d.c.GetSize(), first + 4);
        const int g5 = d.c.GetAt(first)->GetGroup();
        const int g7 = d.c.GetAt(first + 2)->GetGroup();
        EXPECT_EQ(d.c.GetAt(first + 1)->GetGroup(), g5); // one group stays one group
        EXPECT_NE(g5, g7);
        EXPECT_FALSE(seen.contains(g5)) << g5;
        EXPECT_FALSE(seen.contains(g7)) << g7;
        EXPECT_LT(g5, g7); // numbered in the order met
        EXPECT_EQ(d.c.GetAt(first + 3)->GetGroup(), 0);
        seen << g5 << g7;
    }
    // The held clones keep their own groups.
    EXPECT_EQ(d.c.GetClipboardHandler()->GetData()[0]->GetGroup(), five);
}

TEST(Clipboard, AnotherHandlerCanServeSeveralContainers)
{
    CDiagramClipboardHandler shared;
    Diagram from(1), to(0);
    from.c.SetClipboardHandler(&shared);
    to.c.SetClipboardHandler(&shared);
    from.c.Copy(from.c.GetAt(0));
    to.c.Paste();
    EXPECT_EQ(to.Order(), "0");
    EXPECT_EQ(to.c.GetAt(0)->GetParent(), &to.c);
    EXPECT_EQ(from.c.ObjectsInPaste(), 1);
}

TEST(Container, PaperText)
{
    CContainer c;
    c.SetPaperSize(QSize(800, 600));
    EXPECT_EQ(c.GetString(), "paper:800,600;");

    struct Case
    {
        const char* text;
        bool read;
        QSize paper;
    };
    const Case cases[] = {
        {"paper:800,600;", true, {800, 600}}, {" paper : 15000,16000; ", true, {15000, 16000}},
        {"paper800,600;", false, {1, 2}}, // no colon
        {"paper:1,2,3;", false, {1, 2}},  // three numbers
        {"sheet:800,600;", false, {1, 2}},    {"paper:800;", false, {1, 2}},
    };
    for (const Case& k : cases) {
        CContainer read;
        read.SetPaperSize(QSize(1, 2));
        EXPECT_EQ(read.FromString(k.text), k.read) << k.text;
        EXPECT_EQ(read.GetPaperSize(), k.paper) << k.text;
    }
}

TEST(Container, MessagesStopAtTheFirstEntityThatHandlesThem)
{
    Diagram d(3);
    d.SelectTitles({"1", "2"});
    // The first selected entity duplicates itself; the second is not asked.
    EXPECT_EQ(d.c.SendMessageToObjects(kCmdDuplicate, true, nullptr, nullptr), 1);
    EXPECT_EQ(d.c.GetSize(), 4); // one duplicate, of entity 1
    EXPECT_FALSE(d.c.GetAt(1)->IsSelected());
    EXPECT_TRUE(d.c.GetAt(2)->IsSelected());
    EXPECT_EQ(d.c.GetAt(3)->GetTitle(), "1");
    EXPECT_TRUE(d.c.IsModified());

    QStringList exported;
    d.c.Export(exported);
    EXPECT_EQ(exported, QStringList(4, QString()));
}
