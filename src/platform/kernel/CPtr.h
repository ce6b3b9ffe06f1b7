#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace Kernel {

// A U* converts to a T* (a derived class to its base).
template <typename U, typename T>
concept PointsInto = std::is_convertible_v<U*, T*>;

// Intrusive smart pointer for objects with AddRef and Release (CRefCount).
// Taking a raw pointer adds a reference; Attach takes over one the caller
// already holds, Detach hands the held reference back to the caller.
template <typename T> class CPtr
{
public:
    using element_type = T;

    CPtr() noexcept = default;
    CPtr(std::nullptr_t) noexcept {}
    CPtr(T* p) : m_p(p)
    {
        if (m_p)
            m_p->AddRef();
    }
    CPtr(const CPtr& other) : CPtr(other.m_p) {}
    CPtr(CPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    template <PointsInto<T> U> CPtr(const CPtr<U>& other) : CPtr(other.get()) {}
    template <PointsInto<T> U> CPtr(CPtr<U>&& other) noexcept : m_p(other.Detach()) {}
    ~CPtr()
    {
        if (m_p)
            m_p->Release();
    }

    CPtr& operator=(const CPtr& other)
    {
        Reset(other.m_p);
        return *this;
    }
    CPtr& operator=(CPtr&& other) noexcept
    {
        if (this != &other)
            Attach(std::exchange(other.m_p, nullptr));
        return *this;
    }
    template <PointsInto<T> U> CPtr& operator=(const CPtr<U>& other)
    {
        Reset(other.get());
        return *this;
    }
    CPtr& operator=(T* p)
    {
        Reset(p);
        return *this;
    }
    CPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    // Holds p with a new reference; the old object is released after p is
    // referenced, so resetting to the object already held is safe.
    void Reset(T* p = nullptr)
    {
        if (p)
            p->AddRef();
        T* old = std::exchange(m_p, p);
        if (old)
            old->Release();
    }
    // Takes over a reference the caller holds (no AddRef). The reference
    // held before is released, also when it is to the same object (the
    // caller's reference then replaces it).
    void Attach(T* p)
    {
        T* old = std::exchange(m_p, p);
        if (old)
            old->Release();
    }
    // Gives the held reference to the caller (no Release).
    T* Detach() noexcept { return std::exchange(m_p, nullptr); }

    T* get() const noexcept { return m_p; }
    T* operator->() const noexcept { return m_p; }
    T& operator*() const noexcept { return *m_p; }
    explicit operator bool() const noexcept { return m_p != nullptr; }

    void swap(CPtr& other) noexcept { std::swap(m_p, other.m_p); }

    template <typename U> bool operator==(const CPtr<U>& other) const noexcept { return m_p == other.get(); }
    template <typename U> std::strong_ordering operator<=>(const CPtr<U>& other) const noexcept
    {
        return std::compare_three_way()(static_cast<const void*>(m_p), static_cast<const void*>(other.get()));
    }
    bool operator==(const T* p) const noexcept { return m_p == p; }
    bool operator==(std::nullptr_t) const noexcept { return m_p == nullptr; }

private:
    T* m_p = nullptr;
};

} // namespace Kernel

template <typename T> struct std::hash<Kernel::CPtr<T>>
{
    size_t operator()(const Kernel::CPtr<T>& p) const noexcept { return std::hash<T*>()(p.get()); }
};
