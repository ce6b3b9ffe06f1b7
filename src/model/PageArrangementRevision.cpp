#include "model/PageArrangementRevision.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> g_revision{1};

} // namespace

std::uint64_t PageArrangementRevision::Current()
{
    return g_revision.load(std::memory_order_acquire);
}

void PageArrangementRevision::Advance()
{
    g_revision.fetch_add(1, std::memory_order_acq_rel);
}
