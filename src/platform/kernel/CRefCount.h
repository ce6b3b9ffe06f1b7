#pragma once

#include <QtGlobal>

#include <atomic>

namespace Kernel {

// Base of objects shared through CPtr. A new object holds no reference;
// the last Release deletes it. The count is atomic, so references may be
// taken and dropped on several threads.
class CRefCount
{
public:
    CRefCount() = default;
    // A copy is a new object: it starts with no references of its own.
    CRefCount(const CRefCount&) {}
    CRefCount& operator=(const CRefCount&) { return *this; }
    virtual ~CRefCount() = default;

    // Both answer the count after the change; Release deletes the object
    // when the count reaches zero. Inline: every shared glyph state and
    // attribute set passes through them, many times per character.
    long AddRef() const { return m_refCount.fetch_add(1, std::memory_order_relaxed) + 1; }
    long Release() const
    {
        const long before = m_refCount.fetch_sub(1, std::memory_order_acq_rel);
        Q_ASSERT_X(before > 0, "CRefCount::Release", "released more often than referenced");
        if (before == 1)
            DeleteSelf();
        return before - 1;
    }
    long GetRefCount() const { return m_refCount.load(std::memory_order_acquire); }

private:
    // Out of line: inlined into every holder, the delete costs code size
    // and leads the compiler to false warnings about the object's address.
    void DeleteSelf() const;

    mutable std::atomic<long> m_refCount{0};
};

} // namespace Kernel
