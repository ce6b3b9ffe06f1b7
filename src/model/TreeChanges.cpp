#include "model/TreeChanges.h"

#include <atomic>

namespace TreeChanges {
namespace {
// Preview threads invalidate bounds too.
std::atomic<std::uint64_t> g_count{0};
} // namespace

std::uint64_t Count()
{
    return g_count.load(std::memory_order_relaxed);
}

void Note()
{
    g_count.fetch_add(1, std::memory_order_relaxed);
}

} // namespace TreeChanges
