#pragma once

#include <cstddef>
#include <cstdint>

// A count that moves on whenever any spread list or any spread's page list
// changes, in any document: page indexes compare it with the count they
// were made at to know that they went stale. Spreads are built on worker
// threads while a document is read, so it is atomic.
class PageArrangementRevision
{
public:
    static std::uint64_t Current();
    // A change of unknown extent.
    static void Advance();
    // A change of one spread list that left its places before the first
    // touched one as they were.
    static void AdvanceList(std::size_t firstTouched);
    // Whether the one change between the revision and `now` was a list
    // change, and from which place. A page index made at the revision keeps
    // every entry before that place: a list it does not read changed none.
    static bool OnlyListChangeBetween(std::uint64_t revision, std::uint64_t now, std::size_t& firstTouched);
};
