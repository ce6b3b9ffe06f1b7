/*
 * Counts nested entries while holding the critical section, and changes the flag only on the first
 * entry and the last exit.
 */
#include "document/TransactionLock.h"

void TransactionLock::Lock()
{
    m_section.Lock();
    Entered();
}

bool TransactionLock::TryLock()
{
    if (!m_section.TryLock())
        return false;
    Entered();
    return true;
}

void TransactionLock::Entered()
{
    if (m_nDepth++ == 0)
        m_bLocked.store(true, std::memory_order_release);
}

void TransactionLock::Unlock()
{
    if (--m_nDepth == 0)
        m_bLocked.store(false, std::memory_order_release);
    m_section.Unlock();
}
