#include "diagrams/framework/DiagramClipboard.h"

#include "diagrams/framework/Container.h"

#include <map>

int NextGroupNumber()
{
    static int counter = 0;
    return ++counter;
}

CDiagramClipboardHandler::~CDiagramClipboardHandler()
{
    ClearPaste();
}

void CDiagramClipboardHandler::Copy(const CEntity& entity)
{
    ClearPaste();
    std::unique_ptr<CEntity> clone = entity.Clone();
    clone->Select(true);
    clone->MoveRect(10, 10);
    m_paste.push_back(std::move(clone));
}

void CDiagramClipboardHandler::CopyAllSelected(const CContainer& container)
{
    ClearPaste();
    for (int i = 0; i < container.GetSize(); ++i) {
        const CEntity* entity = container.GetAt(i);
        if (!entity->IsSelected()) {
            continue;
        }
        std::unique_ptr<CEntity> clone = entity->Clone();
        // Selected before it joins the group, so selecting it sends no group message.
        clone->Select(true);
        clone->MoveRect(10, 10);
        clone->SetGroup(entity->GetGroup());
        m_paste.push_back(std::move(clone));
    }
}

void CDiagramClipboardHandler::Paste(CContainer& container)
{
    std::map<int, int> groups; // held group -> the group of this paste
    for (const auto& held : m_paste) {
        if (held->GetGroup() != 0 && !groups.count(held->GetGroup())) {
            groups[held->GetGroup()] = NextGroupNumber();
        }
    }
    for (const auto& held : m_paste) {
        std::unique_ptr<CEntity> clone = held->Clone();
        clone->SetGroup(held->GetGroup() != 0 ? groups[held->GetGroup()] : 0);
        container.Add(std::move(clone));
    }
}

void CDiagramClipboardHandler::ClearPaste()
{
    while (!m_paste.empty()) {
        m_paste.pop_back();
    }
}
