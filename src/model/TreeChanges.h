#pragma once

#include <cstdint>

// A count that moves on with every change that can alter where the objects
// of any tree stand: a node linked, unlinked or deleted, an object's
// transform set or its bounds made invalid. Whatever keeps object pointers
// or places between two events compares it to know they still hold.
namespace TreeChanges {

std::uint64_t Count();
void Note();

} // namespace TreeChanges
