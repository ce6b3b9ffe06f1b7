/*
 * Walks a chain of siblings and their children down to a depth, prefetching each node's record in
 * steps of 64 bytes.
 */
#include "web/export/FetchObjectsAhead.h"

#include "model/DrawObject.h"

void FetchBytesAhead(const void* start, std::size_t size)
{
    for (std::size_t at = 0; at < size; at += 64)
        __builtin_prefetch(static_cast<const char*>(start) + at);
}

void FetchObjectsAhead(const Tree* first, int depth)
{
    for (const Tree* node = first; node; node = node->GetNextSibling())
    {
        // The size is the same for each node, whatever its class.
        FetchBytesAhead(node, sizeof(DrawObject));
        if (depth > 0)
            FetchObjectsAhead(node->GetFirstChild(), depth - 1);
    }
}
