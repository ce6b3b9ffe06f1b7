#pragma once

#include <cstddef>

class Tree;

// Drawables lie apart in memory and a check of a page reads much of each:
// asking for the next page's objects (the node, its later siblings and what
// they hold, depth levels down) while one page is read lets their misses
// overlap, rather than come one after another as the tests reach them.
void FetchObjectsAhead(const Tree* first, int depth);

// The same for one record of the given size.
void FetchBytesAhead(const void* start, std::size_t size);
