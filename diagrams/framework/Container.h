#pragma once

#include "diagrams/framework/DiagramClipboard.h"
#include "diagrams/framework/Entity.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

// Anything outside a container that keeps pointers to its entities (a piping node's view, an
// editor's lists, a dialog). The container tells it before it frees an entity, by any road
// (remove, cut, undo, its own end), so the pointer is dropped first and never dangles.
class IEntityHolder
{
public:
    virtual ~IEntityHolder() = default;
    virtual void EntityRemoved(CEntity* entity) = 0;
    // The container itself ends (after its entities): it must not be called any more.
    virtual void ContainerGone(CContainer* container) {}
};

// One undo state: clones of every entity, in drawing order, and the paper size.
struct CUndoItem
{
    std::vector<std::unique_ptr<CEntity>> m_entities;
    QSize m_paperSize;
};

// The entities of one diagram in drawing order (the last on top), the paper size, an undo
// stack of whole-diagram copies and an in-memory clipboard. It owns its entities, its undo
// states and its own clipboard; an outside clipboard handler is only used.
class CContainer
{
public:
    // How many undo states are kept unless the owner asks otherwise, so a day's editing does
    // not grow memory without end; 0 keeps them all.
    static constexpr int kDefaultUndoLimit = 100;

    CContainer();
    CContainer(const CContainer&) = delete;
    CContainer& operator=(const CContainer&) = delete;
    ~CContainer();

    // "paper:width,height;"
    QString GetString() const;
    // Reads the paper text; false, changing nothing, for any other text.
    bool FromString(const QString& text);
    // Each entity's Export, in drawing order.
    void Export(QStringList& texts) const;

    void SetClipboardHandler(CDiagramClipboardHandler* handler) { m_pClipboardHandler = handler; }
    CDiagramClipboardHandler* GetClipboardHandler() const { return m_pClipboardHandler; }

    int GetSize() const { return int(m_objects.size()); }
    // None outside 0 .. size - 1.
    CEntity* GetAt(int index) const;
    // Takes the entity, makes this its parent and puts it on top.
    CEntity* Add(std::unique_ptr<CEntity> entity);
    // Holders are told, then the entity is freed; nothing for an index outside the list.
    void RemoveAt(int index);
    void RemoveAll();
    void RemoveAllSelected();
    void Remove(CEntity* entity);
    void SelectAll();
    void UnselectAll();

    // Puts the newest undo state back (entities and paper) and drops it; nothing when empty.
    void Undo();
    // Pushes a copy of the diagram, first dropping the oldest state when the limit is reached.
    void Snapshot();
    void ClearUndo();
    int GetUndoCount() const { return int(m_undo.size()); }
    int GetUndoLimit() const { return m_nUndoLimit; }
    void SetUndoLimit(int limit) { m_nUndoLimit = limit; }

    // The selected entities take a new group number; Ungroup gives them 0.
    void Group();
    void Ungroup();
    // A clone 10 units down and right, on top.
    void Duplicate(CEntity* entity);
    void Cut(CEntity* entity);
    void Copy(CEntity* entity);
    // One step toward the top or the bottom of the drawing order; to the very top or bottom.
    void Up(CEntity* entity);
    void Down(CEntity* entity);
    void ToFront(CEntity* entity);
    void ToBack(CEntity* entity);

    void Paste();
    void CopyAllSelected();
    int ObjectsInPaste();
    void ClearPaste();

    // DoMessage on every entity (or every selected one) in drawing order until one handles
    // the command; returns that entity's answer, else 0.
    int SendMessageToObjects(int command, bool selectedOnly, CEntity* sender, QWidget* window);

    // The last index holding the entity, -1 when none.
    int Find(const CEntity* entity) const;
    void Swap(int a, int b);
    int GetSelectCount() const;

    // 0 in either means "not set": the window uses its client size.
    QSize GetPaperSize() const { return m_paperSize; }
    void SetPaperSize(QSize size) { m_paperSize = size; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }

    // A holder registers itself and unregisters before it goes.
    void AddHolder(IEntityHolder* holder);
    void RemoveHolder(IEntityHolder* holder);

private:
    CDiagramClipboardHandler& Clipboard();
    // Takes the entity out and puts it on top or at the bottom.
    void MoveToIndex(CEntity* entity, bool top);
    void TellHolders(CEntity* entity);

    std::vector<std::unique_ptr<CEntity>> m_objects;
    std::vector<std::unique_ptr<CUndoItem>> m_undo; // oldest first
    int m_nUndoLimit = kDefaultUndoLimit;
    QSize m_paperSize{0, 0};
    CDiagramClipboardHandler* m_pClipboardHandler = nullptr;
    CDiagramClipboardHandler m_internalClipboard;
    bool m_bModified = false;
    std::vector<IEntityHolder*> m_holders;
};
