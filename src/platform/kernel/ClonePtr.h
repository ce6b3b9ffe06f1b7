#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Kernel {

// An owning pointer whose copies are deep: copying clones the held object
// through its Clone(). It hands out plain T* for reading and never converts
// to one implicitly, so `delete field` on it cannot compile.
template <typename T> class ClonePtr
{
public:
    using element_type = T;

    ClonePtr() noexcept = default;
    ClonePtr(std::nullptr_t) noexcept {}
    // Takes ownership.
    explicit ClonePtr(T* owned) noexcept : m_p(owned) {}
    ClonePtr(const ClonePtr& other) : m_p(CloneOf(other.m_p)) {}
    ClonePtr(ClonePtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ~ClonePtr() { delete m_p; }

    ClonePtr& operator=(const ClonePtr& other)
    {
        if (this != &other)
            reset(CloneOf(other.m_p));
        return *this;
    }
    ClonePtr& operator=(ClonePtr&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.m_p, nullptr));
        return *this;
    }
    ClonePtr& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }

    T* get() const noexcept { return m_p; }
    T* operator->() const noexcept { return m_p; }
    T& operator*() const noexcept { return *m_p; }
    explicit operator bool() const noexcept { return m_p != nullptr; }

    // Takes ownership of the new object and deletes the old one.
    void reset(T* owned = nullptr) noexcept
    {
        if (owned != m_p)
            delete std::exchange(m_p, owned);
    }
    // Hands ownership back to the caller.
    [[nodiscard]] T* release() noexcept { return std::exchange(m_p, nullptr); }
    // Holds a clone of the value, or nothing for null.
    void CopyFrom(const T* value) { reset(CloneOf(value)); }

    // A clone of the object as a T (Clone may be declared on a base and
    // return the base type), or null for null.
    static T* CloneOf(const T* object)
    {
        if (!object)
            return nullptr;
        auto* copy = object->Clone();
        if constexpr (std::is_convertible_v<decltype(copy), T*>)
            return copy;
        else
            return static_cast<T*>(copy);
    }

private:
    T* m_p = nullptr;
};

template <typename T> bool operator==(const ClonePtr<T>& p, std::nullptr_t) noexcept
{
    return !p;
}

} // namespace Kernel
