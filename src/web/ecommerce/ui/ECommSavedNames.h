#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// The save names of a saved-set list, in its order.
template <typename Memory> std::vector<CString> SavedNamesOf(const Memory& memory)
{
    std::vector<CString> names;
    names.reserve(memory.GetSets().size());
    for (const auto& set : memory.GetSets())
        names.push_back(set.GetSaveName());
    return names;
}
