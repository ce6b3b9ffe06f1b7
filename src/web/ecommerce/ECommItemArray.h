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

    // Where the wizard's item loop goes from the current item: the next
    // index, below the limit, after the first item or one in use; when
    // editing, the next item filled in before; -1 for none.
    template <typename Filled>
    int NextIndex(int current, bool currentInUse, int limit, bool creating, Filled filled) const
    {
        if ((current == 0 || currentInUse) && current < limit - 1)
            return current + 1;
        if (creating)
            return -1;
        for (int index = current + 1; index < limit && Holds(index); ++index)
            if (filled((*this)[static_cast<std::size_t>(index)]))
                return index;
        return -1;
    }
};
