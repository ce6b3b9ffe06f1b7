#pragma once

#include <cstdint>

// The steady millisecond clock the model times its delayed work by (preview
// rebuilding). Kept in 64 bits so it never wraps. Tests fix the time with
// SetTime and move it with Advance instead of waiting.
class ModelClock
{
public:
    ModelClock() = delete;

    // Milliseconds since an arbitrary start; the fixed time while one is set.
    static std::uint64_t Now();
    // From now on Now answers this time, until Reset.
    static void SetTime(std::uint64_t milliseconds);
    // Moves a fixed time on; without one, fixes the time at Now plus the step.
    static void Advance(std::uint64_t milliseconds);
    // Back to the steady clock.
    static void Reset();
};
