// Mutexes taken with a timeout hand memory between threads as any lock
// does: under ThreadSanitizer this program reports nothing, and its exit
// code says so. A wait the sanitizer did not see would give a report for
// each unlock and a race on the values.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/mfc/TimedLock.h"

namespace {

template <class Mutex>
int HandOver()
{
    Mutex mutex;
    int value = 0;
    std::atomic<bool> written{false};
    std::thread worker([&] {
        if (!TryLockFor(mutex, std::chrono::seconds(10)))
            return;
        value = 42;
        mutex.unlock();
        written.store(true, std::memory_order_relaxed);
    });
    while (!written.load(std::memory_order_relaxed))
        std::this_thread::yield();
    const std::lock_guard lock(mutex);
    const int seen = value;
    worker.join();
    return seen;
}

template <class Mutex>
bool TimesOutWhileHeld()
{
    Mutex mutex;
    const std::lock_guard lock(mutex);
    bool locked = true;
    std::thread([&] { locked = TryLockFor(mutex, std::chrono::milliseconds(10)); }).join();
    return !locked;
}

} // namespace

int main()
{
    const bool ok = HandOver<std::timed_mutex>() == 42 && HandOver<std::recursive_timed_mutex>() == 42 &&
                    TimesOutWhileHeld<std::timed_mutex>() && TimesOutWhileHeld<std::recursive_timed_mutex>();
    std::puts(ok ? "handed over" : "wrong value");
    return ok ? 0 : 1;
}
