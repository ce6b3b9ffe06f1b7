#include "model/ModelClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace {

// The fixed time plus one; 0 means the steady clock runs.
std::atomic<std::uint64_t> g_fixedPlusOne{0};

std::uint64_t SteadyNow()
{
    // Every invalidation reads the clock at each level up to its spread;
    // the coarse clock answers several times faster and is still finer than
    // the delays it times.
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
        return static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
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
