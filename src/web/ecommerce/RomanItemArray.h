#pragma once

#include <vector>

#include "web/ecommerce/RomanItem.h"

// The items of a RomanCart button by index; it starts with one item and
// grows with new, empty items.
class RomanItemArray : public std::vector<RomanItem>
{
public:
    RomanItemArray() : std::vector<RomanItem>(1) {}

    // The item at the index, growing the array to hold it.
    RomanItem& Grow(int index)
    {
        if (index >= static_cast<int>(size()))
            resize(static_cast<std::size_t>(index) + 1);
        return (*this)[static_cast<std::size_t>(index)];
    }
    bool Holds(int index) const { return index >= 0 && index < static_cast<int>(size()); }
    bool InUse(int index) const { return Holds(index) && (*this)[static_cast<std::size_t>(index)].m_bInUse; }
};
