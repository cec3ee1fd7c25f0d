#pragma once

#include <memory>
#include <vector>

class CContainer;
class CEntity;

// The next group number of the whole program: one counter, never reset, so groups of
// different diagrams and of every paste stay apart. The first group is 1.
int NextGroupNumber();

// The diagram clipboard: clones held inside the program, never on the system clipboard.
// Copies land 10 units down and right of their sources, once; every paste adds fresh clones
// of them at that place, in fresh groups.
class CDiagramClipboardHandler
{
public:
    CDiagramClipboardHandler() = default;
    CDiagramClipboardHandler(const CDiagramClipboardHandler&) = delete;
    CDiagramClipboardHandler& operator=(const CDiagramClipboardHandler&) = delete;
    virtual ~CDiagramClipboardHandler();

    // Holds one clone, ungrouped.
    virtual void Copy(const CEntity& entity);
    virtual void Paste(CContainer& container);
    // Holds a clone of every selected entity, keeping its group.
    virtual void CopyAllSelected(const CContainer& container);
    virtual int ObjectsInPaste() const { return int(m_paste.size()); }
    // Frees the clones, the last first.
    virtual void ClearPaste();
    const std::vector<std::unique_ptr<CEntity>>& GetData() const { return m_paste; }

private:
    std::vector<std::unique_ptr<CEntity>> m_paste;
};
