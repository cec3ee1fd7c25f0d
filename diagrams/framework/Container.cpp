#include "diagrams/framework/Container.h"

#include "core/base/Numbers.h"

#include <algorithm>
#include <new>

CContainer::CContainer() = default;

CContainer::~CContainer()
{
    RemoveAll();
    ClearUndo();
    m_bModified = false;
    const std::vector<IEntityHolder*> holders = m_holders;
    for (IEntityHolder* holder : holders) {
        holder->ContainerGone(this);
    }
}

QString CContainer::GetString() const
{
    return FormatNumber("paper:%i,%i;", m_paperSize.width(), m_paperSize.height());
}

bool CContainer::FromString(const QString& text)
{
    const QStringList parts = TokenizeText(text, QStringLiteral(":"));
    if (parts.size() != 2 || parts[0].trimmed() != QLatin1String("paper")) {
        return false;
    }
    QString body = parts[1].trimmed();
    body.chop(1);
    const QStringList numbers = TokenizeText(body, QStringLiteral(","));
    if (numbers.size() != 2) {
        return false;
    }
    m_paperSize = QSize(LeadingInt(numbers[0]), LeadingInt(numbers[1]));
    return true;
}

void CContainer::Export(QStringList& texts) const
{
    for (const auto& entity : m_objects) {
        texts.append(entity->Export());
    }
}

CEntity* CContainer::GetAt(int index) const
{
    if (index < 0 || index >= GetSize()) {
        return nullptr;
    }
    return m_objects[size_t(index)].get();
}

CEntity* CContainer::Add(std::unique_ptr<CEntity> entity)
{
    entity->SetParent(this);
    m_objects.push_back(std::move(entity));
    m_bModified = true;
    return m_objects.back().get();
}

void CContainer::TellHolders(CEntity* entity)
{
    // A holder may unregister itself while it is told.
    const std::vector<IEntityHolder*> holders = m_holders;
    for (IEntityHolder* holder : holders) {
        holder->EntityRemoved(entity);
    }
}

void CContainer::RemoveAt(int index)
{
    CEntity* entity = GetAt(index);
    if (!entity) {
        return;
    }
    TellHolders(entity);
    // Taken out of the list before it is freed, so its destructor never sees itself listed.
    std::unique_ptr<CEntity> gone = std::move(m_objects[size_t(index)]);
    m_objects.erase(m_objects.begin() + index);
    m_bModified = true;
}

void CContainer::RemoveAll()
{
    for (const auto& entity : m_objects) {
        TellHolders(entity.get());
    }
    std::vector<std::unique_ptr<CEntity>> gone;
    gone.swap(m_objects);
    gone.clear();
    m_bModified = true;
}

void CContainer::RemoveAllSelected()
{
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (m_objects[size_t(i)]->IsSelected()) {
            RemoveAt(i);
        }
    }
}

void CContainer::Remove(CEntity* entity)
{
    const int index = Find(entity);
    if (index >= 0) {
        RemoveAt(index);
    }
}

void CContainer::SelectAll()
{
    for (const auto& entity : m_objects) {
        entity->Select(true);
    }
}

void CContainer::UnselectAll()
{
    for (const auto& entity : m_objects) {
        entity->Select(false);
    }
}

void CContainer::Undo()
{
    if (m_undo.empty()) {
        return;
    }
    std::unique_ptr<CUndoItem> state = std::move(m_undo.back());
    m_undo.pop_back();
    RemoveAll();
    for (const auto& entity : state->m_entities) {
        Add(entity->Clone());
    }
    m_paperSize = state->m_paperSize;
}

void CContainer::Snapshot()
{
    if (m_nUndoLimit > 0 && GetUndoCount() >= m_nUndoLimit) {
        m_undo.erase(m_undo.begin(), m_undo.begin() + (GetUndoCount() - m_nUndoLimit + 1));
    }
    for (;;) {
        try {
            auto state = std::make_unique<CUndoItem>();
            state->m_paperSize = m_paperSize;
            state->m_entities.reserve(m_objects.size());
            for (const auto& entity : m_objects) {
                state->m_entities.push_back(entity->Clone());
            }
            m_undo.push_back(std::move(state));
            return;
        } catch (const std::bad_alloc&) {
            // Old states make room for the new one; with none left the snapshot is dropped.
            if (m_undo.empty()) {
                return;
            }
            m_undo.erase(m_undo.begin());
        }
    }
}

void CContainer::ClearUndo()
{
    while (!m_undo.empty()) {
        m_undo.pop_back();
    }
}

void CContainer::Group()
{
    const int group = NextGroupNumber();
    for (const auto& entity : m_objects) {
        if (entity->IsSelected()) {
            entity->SetGroup(group);
        }
    }
}

void CContainer::Ungroup()
{
    for (const auto& entity : m_objects) {
        if (entity->IsSelected()) {
            entity->SetGroup(0);
        }
    }
}

void CContainer::Duplicate(CEntity* entity)
{
    if (Find(entity) < 0) {
        return;
    }
    std::unique_ptr<CEntity> clone = entity->Clone();
    clone->SetRect(entity->Left() + 10, entity->Top() + 10, entity->Right() + 10,
                   entity->Bottom() + 10);
    Add(std::move(clone));
}

void CContainer::Cut(CEntity* entity)
{
    Copy(entity);
    Remove(entity);
}

void CContainer::Copy(CEntity* entity)
{
    if (entity) {
        Clipboard().Copy(*entity);
    }
}

void CContainer::Up(CEntity* entity)
{
    const int index = Find(entity);
    if (index >= 0) {
        Swap(index, index + 1);
    }
}

void CContainer::Down(CEntity* entity)
{
    const int index = Find(entity);
    if (index >= 0) {
        Swap(index, index - 1);
    }
}

void CContainer::MoveToIndex(CEntity* entity, bool top)
{
    const int index = Find(entity);
    if (index < 0) {
        return;
    }
    std::unique_ptr<CEntity> moved = std::move(m_objects[size_t(index)]);
    m_objects.erase(m_objects.begin() + index);
    m_objects.insert(top ? m_objects.end() : m_objects.begin(), std::move(moved));
    m_bModified = true;
}

void CContainer::ToFront(CEntity* entity)
{
    MoveToIndex(entity, true);
}

void CContainer::ToBack(CEntity* entity)
{
    MoveToIndex(entity, false);
}

void CContainer::Paste()
{
    Clipboard().Paste(*this);
}

void CContainer::CopyAllSelected()
{
    Clipboard().CopyAllSelected(*this);
}

int CContainer::ObjectsInPaste()
{
    return Clipboard().ObjectsInPaste();
}

void CContainer::ClearPaste()
{
    Clipboard().ClearPaste();
}

int CContainer::SendMessageToObjects(int command, bool selectedOnly, CEntity* sender,
                                     QWidget* window)
{
    // By index: an entity that handles the command may add or free entities, and the round
    // ends there.
    for (int i = 0; i < GetSize(); ++i) {
        CEntity* entity = m_objects[size_t(i)].get();
        if (selectedOnly && !entity->IsSelected()) {
            continue;
        }
        m_bModified = true;
        if (const int result = entity->DoMessage(command, sender, window)) {
            return result;
        }
    }
    return 0;
}

int CContainer::Find(const CEntity* entity) const
{
    for (int i = GetSize() - 1; i >= 0; --i) {
        if (m_objects[size_t(i)].get() == entity) {
            return i;
        }
    }
    return -1;
}

void CContainer::Swap(int a, int b)
{
    if (a < 0 || b < 0 || a >= GetSize() || b >= GetSize()) {
        return;
    }
    std::swap(m_objects[size_t(a)], m_objects[size_t(b)]);
    m_bModified = true;
}

int CContainer::GetSelectCount() const
{
    return int(std::count_if(m_objects.begin(), m_objects.end(),
                             [](const auto& e) { return e->IsSelected(); }));
}

void CContainer::AddHolder(IEntityHolder* holder)
{
    if (std::find(m_holders.begin(), m_holders.end(), holder) == m_holders.end()) {
        m_holders.push_back(holder);
    }
}

void CContainer::RemoveHolder(IEntityHolder* holder)
{
    m_holders.erase(std::remove(m_holders.begin(), m_holders.end(), holder), m_holders.end());
}

CDiagramClipboardHandler& CContainer::Clipboard()
{
    if (!m_pClipboardHandler) {
        m_pClipboardHandler = &m_internalClipboard;
    }
    return *m_pClipboardHandler;
}
