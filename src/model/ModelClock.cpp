#include "model/ModelClock.h"

#include <atomic>
#include <chrono>

namespace {

// The fixed time plus one; 0 means the steady clock runs.
std::atomic<std::uint64_t> g_fixedPlusOne{0};

std::uint64_t SteadyNow()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

std::uint64_t ModelClock::Now()
{
    const std::uint64_t fixed = g_fixedPlusOne.load(std::memory_order_acquire);
    return fixed != 0 ? fixed - 1 : SteadyNow();
}

void ModelClock::SetTime(std::uint64_t milliseconds)
{
    g_fixedPlusOne.store(milliseconds + 1, std::memory_order_release);
}

void ModelClock::Advance(std::uint64_t milliseconds)
{
    SetTime(Now() + milliseconds);
}

void ModelClock::Reset()
{
    g_fixedPlusOne.store(0, std::memory_order_release);
}
