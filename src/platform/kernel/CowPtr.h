#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

#include "platform/kernel/ClonePtr.h"

namespace Kernel {

// An owning pointer whose copies share one immutable object until one of
// them writes: Write() clones the object first when anyone else holds it.
// Reading gives const T* only, so a shared value cannot be changed by
// mistake. The count is atomic: copies may be made and dropped on drawing
// threads while the UI thread writes its own.
template <typename T> class CowPtr
{
public:
    using element_type = T;

    CowPtr() noexcept = default;
    CowPtr(std::nullptr_t) noexcept {}
    // Takes ownership.
    explicit CowPtr(T* owned) : m_pShared(owned ? new Shared(owned) : nullptr) {}
    CowPtr(const CowPtr& other) noexcept : m_pShared(Acquire(other.m_pShared)) {}
    CowPtr(CowPtr&& other) noexcept : m_pShared(std::exchange(other.m_pShared, nullptr)) {}
    ~CowPtr() { Release(m_pShared); }

    CowPtr& operator=(const CowPtr& other) noexcept
    {
        Shared* held = Acquire(other.m_pShared);
        Release(std::exchange(m_pShared, held));
        return *this;
    }
    CowPtr& operator=(CowPtr&& other) noexcept
    {
        if (this != &other)
            Release(std::exchange(m_pShared, std::exchange(other.m_pShared, nullptr)));
        return *this;
    }
    CowPtr& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }

    const T* get() const noexcept { return m_pShared ? m_pShared->m_pObject : nullptr; }
    const T* operator->() const noexcept { return get(); }
    const T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return m_pShared != nullptr; }

    // The object for changing, made this pointer's own first (a clone) when
    // another pointer holds it too; null for null.
    T* Write()
    {
        if (!m_pShared)
            return nullptr;
        if (IsShared())
            Release(std::exchange(m_pShared, new Shared(CloneOf(m_pShared->m_pObject))));
        return m_pShared->m_pObject;
    }
    // Another pointer holds the same object.
    bool IsShared() const noexcept
    {
        return m_pShared && m_pShared->m_nCount.load(std::memory_order_acquire) > 1;
    }

    // Takes ownership of the new object and lets go of the old one.
    void reset(T* owned = nullptr)
    {
        if (owned && owned == get())
            return;
        Release(std::exchange(m_pShared, owned ? new Shared(owned) : nullptr));
    }
    // An object the caller owns: the held one when no other pointer holds
    // it, else a clone. This pointer is null afterwards.
    [[nodiscard]] T* release()
    {
        T* owned = Write();
        if (m_pShared) {
            m_pShared->m_pObject = nullptr;
            Release(std::exchange(m_pShared, nullptr));
        }
        return owned;
    }
    // Holds a clone of the value, or nothing for null.
    void CopyFrom(const T* value) { reset(CloneOf(value)); }
    // Shares the other's object when it is shared already (an immutable
    // value such as a default), else holds a clone of it: a value one
    // holder owns alone stays that holder's own.
    void ShareOrCopy(const CowPtr& other)
    {
        if (other.IsShared())
            *this = other;
        else
            CopyFrom(other.get());
    }

    static T* CloneOf(const T* object) { return ClonePtr<T>::CloneOf(object); }

private:
    struct Shared
    {
        explicit Shared(T* object) : m_pObject(object) {}
        std::atomic<long> m_nCount{1};
        T* m_pObject;
    };

    static Shared* Acquire(Shared* shared) noexcept
    {
        if (shared)
            shared->m_nCount.fetch_add(1, std::memory_order_relaxed);
        return shared;
    }
    static void Release(Shared* shared) noexcept
    {
        if (shared && shared->m_nCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete shared->m_pObject;
            delete shared;
        }
    }

    Shared* m_pShared = nullptr;
};

template <typename T> bool operator==(const CowPtr<T>& p, std::nullptr_t) noexcept
{
    return !p;
}

} // namespace Kernel
