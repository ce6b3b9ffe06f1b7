#pragma once

#include <mutex>
#include <utility>

// A field the gallery's worker threads read and write while the user edits:
// every access copies the value under the field's own lock, held for the
// copy alone.
template <typename T> class GuardedValue
{
public:
    GuardedValue() = default;
    explicit GuardedValue(T value) : m_value(std::move(value)) {}
    GuardedValue(const GuardedValue& other) : m_value(other.Get()) {}
    GuardedValue& operator=(const GuardedValue& other)
    {
        if (this != &other)
            Set(other.Get());
        return *this;
    }

    T Get() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_value;
    }
    void Set(T value)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_value = std::move(value);
    }
    // Applies the change under the lock; answers what it answers.
    template <typename F> auto Update(F&& change)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return change(m_value);
    }

private:
    mutable std::mutex m_lock;
    T m_value{};
};
