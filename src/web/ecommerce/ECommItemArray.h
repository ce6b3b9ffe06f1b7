#pragma once

#include <vector>

// The items of a cart button by index: it starts with one item and grows
// with new, empty items, never shrinking.
template <typename Item> class ECommItemArray : public std::vector<Item>
{
public:
    ECommItemArray() : std::vector<Item>(1) {}

    // The item at the index, growing the array to hold it.
    Item& Grow(int index)
    {
        if (index >= static_cast<int>(this->size()))
            this->resize(static_cast<std::size_t>(index) + 1);
        return (*this)[static_cast<std::size_t>(index)];
    }
    bool Holds(int index) const { return index >= 0 && index < static_cast<int>(this->size()); }
    bool InUse(int index) const { return Holds(index) && (*this)[static_cast<std::size_t>(index)].m_bInUse; }
};
