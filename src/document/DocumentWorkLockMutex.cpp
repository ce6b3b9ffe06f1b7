/*
 * Implements a recursive lock as an owner and a count, both guarded by a plain mutex that is held
 * only briefly, with a condition variable for the waiting threads.
 */
#include "document/DocumentWorkLockMutex.h"

#include <cassert>

// The caller must hold m_state. A true result has already claimed the lock, so the waits use it as
// their predicate and test and claim in one step.
bool DocumentWorkLockMutex::TakeLocked(std::thread::id self)
{
    if (m_count > 0 && m_owner != self)
        return false;
    m_owner = self;
    ++m_count;
    return true;
}

void DocumentWorkLockMutex::lock()
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> state(m_state);
    m_released.wait(state, [&] { return TakeLocked(self); });
}

bool DocumentWorkLockMutex::try_lock()
{
    const std::lock_guard<std::mutex> state(m_state);
    return TakeLocked(std::this_thread::get_id());
}

bool DocumentWorkLockMutex::TryLockUntil(std::chrono::steady_clock::time_point deadline)
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> state(m_state);
    return m_released.wait_until(state, deadline, [&] { return TakeLocked(self); });
}

void DocumentWorkLockMutex::unlock()
{
    {
        const std::lock_guard<std::mutex> state(m_state);
        assert(m_count > 0 && m_owner == std::this_thread::get_id());
        if (m_count == 0 || m_owner != std::this_thread::get_id())
            return;
        // After two locks by one thread, the first unlock leaves 1 and wakes nobody.
        if (--m_count > 0)
            return;
        m_owner = std::thread::id();
    }
    m_released.notify_all();
}
