#pragma once

#include <atomic>

#include "platform/common/threads/VCCriticalSection.h"

// The lock every undoable edit holds, also taken by background workers so
// that they stay away from an edit in progress and an edit waits for them.
// Re-entrant: the holder may take it again and releases it as often.
class TransactionLock
{
public:
    TransactionLock() = default;
    TransactionLock(const TransactionLock&) = delete;
    TransactionLock& operator=(const TransactionLock&) = delete;

    // Waits without a time-out.
    void Lock();
    bool TryLock();
    void Unlock();
    // True exactly while some thread holds the lock, at any depth. The flag
    // is raised only once the lock is ours and lowered before the outermost
    // release, so a thread still waiting never shows it as held.
    bool IsLocked() const { return m_bLocked.load(std::memory_order_acquire); }

    // The standard Lockable names, for std::unique_lock and its kin.
    void lock() { Lock(); }
    bool try_lock() { return TryLock(); }
    void unlock() { Unlock(); }

private:
    void Entered();

    VCCriticalSection m_section;
    int m_nDepth = 0; // touched only by the holder
    std::atomic<bool> m_bLocked{false};
};
