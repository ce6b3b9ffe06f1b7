/*
 * Keeps two flags under one mutex and wakes the waiting thread when either is raised.
 */
#include "wizard/PreviewPassEvents.h"

void PreviewPassEvents::Reset()
{
    const std::lock_guard lock(m_mutex);
    m_bStop = false;
    m_bGo = false;
}

void PreviewPassEvents::SetStop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    // Notified after the lock is released, so a woken thread need not wait for it.
    m_changed.notify_all();
}

void PreviewPassEvents::SetGo()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bGo = true;
    }
    m_changed.notify_all();
}

bool PreviewPassEvents::IsStopSet() const
{
    const std::lock_guard lock(m_mutex);
    return m_bStop;
}

PreviewPassEvents::Signal PreviewPassEvents::WaitForStopOrGo()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_bStop || m_bGo; });
    // Stop is not cleared here, so later waits return it too until Reset.
    if (m_bStop)
        return Signal::Stop;
    m_bGo = false;
    return Signal::Go;
}
