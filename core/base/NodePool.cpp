#include "core/base/NodePool.h"

#include "core/base/IDPEx.h"

#include <mutex>
#include <new>
#include <vector>

namespace {

constexpr std::size_t kSlot = sizeof(CIDPEx);
constexpr std::size_t kSlotsPerSlab = 4096;

class Pool
{
public:
    void* allocate()
    {
        std::lock_guard lock(m_mutex);
        ++m_live;
        if (m_free) {
            FreeSlot* slot = m_free;
            m_free = slot->next;
            return slot;
        }
        if (m_used == kSlotsPerSlab) {
            if (m_current == m_slabs.size())
                m_slabs.push_back(static_cast<char*>(
                    ::operator new(kSlot* kSlotsPerSlab, std::align_val_t(alignof(CIDPEx)))));
            ++m_current;
            m_used = 0;
        }
        return m_slabs[m_current - 1] + kSlot * m_used++;
    }

    void free(void* p)
    {
        std::lock_guard lock(m_mutex);
        // With every node back, the next tree is laid out from the first slab in address
        // order, as the file is read, rather than scattered along the free list.
        if (--m_live == 0) {
            m_free = nullptr;
            m_current = 0;
            m_used = kSlotsPerSlab;
            return;
        }
        m_free = new (p) FreeSlot{m_free};
    }

private:
    struct FreeSlot
    {
        FreeSlot* next;
    };
    static_assert(kSlot >= sizeof(FreeSlot));

    std::mutex m_mutex;
    FreeSlot* m_free = nullptr;
    std::vector<char*> m_slabs;
    std::size_t m_current = 0; // slabs handed out from, the last one partly
    std::size_t m_used = kSlotsPerSlab;
    std::size_t m_live = 0;
};

// Never destroyed: nodes of trees in static objects may be freed after the end of main.
Pool& ThePool()
{
    static Pool* pool = new Pool;
    return *pool;
}

} // namespace

// AddressSanitizer sees freed nodes only when each goes back to malloc.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
constexpr bool kPooled = !__has_feature(address_sanitizer);
#else
constexpr bool kPooled = true;
#endif

void* AllocateNode(std::size_t size)
{
    return kPooled && size == kSlot ? ThePool().allocate() : ::operator new(size);
}

void FreeNode(void* node, std::size_t size)
{
    if (kPooled && size == kSlot)
        ThePool().free(node);
    else
        ::operator delete(node);
}
