/*
 * Keeps one process-wide change count together with a record of the latest change, both moved on
 * under one lock, so that an index one step behind can be brought up to date from the record.
 */
#include "model/PageArrangementRevision.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<std::uint64_t> g_revision{1};

// The latest change, for the indexes that can be brought up to date from it
// rather than made again.
struct LastChange
{
    std::uint64_t revision = 0;
    bool list = false;
    std::size_t firstTouched = 0;
};

std::mutex g_lastLock;
LastChange g_last;

void Record(bool list, std::size_t firstTouched)
{
    std::lock_guard lock(g_lastLock);
    // fetch_add gives back the old count, hence the added one: the first change, made at 1, is
    // recorded as 2.
    const std::uint64_t revision = g_revision.fetch_add(1, std::memory_order_acq_rel) + 1;
    g_last = LastChange{revision, list, firstTouched};
}

} // namespace

std::uint64_t PageArrangementRevision::Current()
{
    return g_revision.load(std::memory_order_acquire);
}

void PageArrangementRevision::Advance()
{
    Record(false, 0);
}

void PageArrangementRevision::AdvanceList(std::size_t firstTouched)
{
    Record(true, firstTouched);
}

bool PageArrangementRevision::OnlyListChangeBetween(std::uint64_t revision, std::uint64_t now, std::size_t& firstTouched)
{
    std::lock_guard lock(g_lastLock);
    // An index made at 4 and asked about at 5 passes if change 5 was a list change; one made at 3
    // fails, since the record holds only the last of its two changes.
    if (now != revision + 1 || g_last.revision != now || !g_last.list)
        return false;
    firstTouched = g_last.firstTouched;
    return true;
}
