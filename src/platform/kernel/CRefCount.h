#pragma once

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
    // when the count reaches zero.
    long AddRef() const;
    long Release() const;
    long GetRefCount() const { return m_refCount.load(std::memory_order_acquire); }

private:
    mutable std::atomic<long> m_refCount{0};
};

} // namespace Kernel
