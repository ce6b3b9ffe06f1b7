#include "platform/common/threads/SpinningRecursiveMutex.h"

#include <chrono>

namespace {

// Two spinners keep the lock taken as it is let go; more would only
// contend for its cache line.
constexpr int kSpinners = 2;
// About two holds of the export's drawing lock.
constexpr std::chrono::microseconds kSpinTime{100};

inline void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

} // namespace

void SpinningRecursiveMutex::lock()
{
    if (m_mutex.try_lock())
        return;
    if (m_nSpinning.fetch_add(1, std::memory_order_relaxed) < kSpinners) {
        const auto deadline = std::chrono::steady_clock::now() + kSpinTime;
        do {
            for (int i = 0; i < 32; ++i)
                Pause();
            if (m_mutex.try_lock()) {
                m_nSpinning.fetch_sub(1, std::memory_order_relaxed);
                return;
            }
        } while (std::chrono::steady_clock::now() < deadline);
    }
    m_nSpinning.fetch_sub(1, std::memory_order_relaxed);
    m_mutex.lock();
}
