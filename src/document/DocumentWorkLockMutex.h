#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// The documents' lock: recursive, with a wait that can give up. Built on a
// plain mutex and a condition variable rather than a timed mutex, so that
// every hand-over goes through calls the thread checker intercepts: the
// timed mutex waits through one it does not, and announcing that wait by
// hand left the checker, late in a long run, taking the lock for still held
// by a thread that had let it go.
class DocumentWorkLockMutex
{
public:
    DocumentWorkLockMutex() = default;
    DocumentWorkLockMutex(const DocumentWorkLockMutex&) = delete;
    DocumentWorkLockMutex& operator=(const DocumentWorkLockMutex&) = delete;

    void lock();
    bool try_lock();
    template <class Rep, class Period> bool try_lock_for(const std::chrono::duration<Rep, Period>& timeout)
    {
        return TryLockUntil(std::chrono::steady_clock::now() +
                            std::chrono::ceil<std::chrono::steady_clock::duration>(timeout));
    }
    // Only by the thread that holds it.
    void unlock();

private:
    bool TryLockUntil(std::chrono::steady_clock::time_point deadline);
    bool TakeLocked(std::thread::id self);

    std::mutex m_state;
    std::condition_variable m_released;
    std::thread::id m_owner;
    int m_count = 0;
};
