#pragma once

#include <atomic>
#include <mutex>

// A recursive mutex whose waiter spins a little before it sleeps. Under a
// lock that many threads take for some tens of microseconds at a time, a
// sleeping waiter takes longer to wake (on a virtual machine's idle core
// most of all) than the holder takes to finish, and the lock stands free
// while its next owner wakes. Only a few waiters spin at once; the others
// sleep at once, so a long hold costs no more than a plain mutex.
class SpinningRecursiveMutex
{
public:
    SpinningRecursiveMutex() = default;
    SpinningRecursiveMutex(const SpinningRecursiveMutex&) = delete;
    SpinningRecursiveMutex& operator=(const SpinningRecursiveMutex&) = delete;

    void lock();
    bool try_lock() { return m_mutex.try_lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
    std::atomic<int> m_nSpinning{0};
};
