#pragma once

#include <cstdint>

// A count that moves on whenever any spread list or any spread's page list
// changes, in any document: page indexes compare it with the count they
// were made at to know that they went stale. Spreads are built on worker
// threads while a document is read, so it is atomic.
class PageArrangementRevision
{
public:
    static std::uint64_t Current();
    static void Advance();
};
