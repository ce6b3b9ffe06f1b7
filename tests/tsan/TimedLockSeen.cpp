// Mutexes taken with a timeout hand memory between threads as any lock
// does: under ThreadSanitizer this program reports nothing, and its exit
// code says so. A wait the sanitizer did not see would give a report for
// each unlock and a race on the values.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "document/DocumentWorkLockMutex.h"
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

// The documents' lock, recursive: a worker holding it twice keeps it after
// one release, and hands it and what it wrote over after the second.
bool DocumentLockHandsOverOnlyWhenFullyReleased()
{
    DocumentWorkLockMutex mutex;
    int value = 0;
    std::atomic<int> step{0};
    std::thread worker([&] {
        mutex.lock();
        if (!mutex.try_lock_for(std::chrono::milliseconds(10)))
            return;
        value = 42;
        mutex.unlock();
        step.store(1);
        while (step.load() != 2)
            std::this_thread::yield();
        mutex.unlock();
        step.store(3);
    });
    while (step.load() != 1)
        std::this_thread::yield();
    const bool heldAfterOneRelease = !mutex.try_lock_for(std::chrono::milliseconds(10)) && !mutex.try_lock();
    step.store(2);
    while (step.load() != 3)
        std::this_thread::yield();
    const bool taken = mutex.try_lock_for(std::chrono::seconds(10));
    const int seen = value;
    if (taken)
        mutex.unlock();
    worker.join();
    return heldAfterOneRelease && taken && seen == 42;
}

// A waiter blocked in lock() is woken by the release.
bool DocumentLockWakesAWaiter()
{
    DocumentWorkLockMutex mutex;
    int value = 0;
    mutex.lock();
    std::thread waiter([&] {
        mutex.lock();
        value += 1;
        mutex.unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    value = 41;
    mutex.unlock();
    waiter.join();
    return value == 42;
}

} // namespace

int main()
{
    const bool ok = HandOver<std::timed_mutex>() == 42 && HandOver<std::recursive_timed_mutex>() == 42 &&
                    TimesOutWhileHeld<std::timed_mutex>() && TimesOutWhileHeld<std::recursive_timed_mutex>() &&
                    DocumentLockHandsOverOnlyWhenFullyReleased() && DocumentLockWakesAWaiter();
    std::puts(ok ? "handed over" : "wrong value");
    return ok ? 0 : 1;
}
