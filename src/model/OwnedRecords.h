#pragma once

#include <memory>

// Optional records a class owns alone: copied whole and compared by their
// own equality.
template <typename T> std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& source)
{
    return source ? std::make_unique<T>(*source) : nullptr;
}

// Both absent, or both present and equal.
template <typename T> bool BothEqual(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->IsEqual(*b);
}
