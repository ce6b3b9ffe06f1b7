/*
 * Runs one Execute at a time on a thread that can be started again after each run. Two locks
 * divide the work: one guards the executing flag that waiters watch, the other guards joining and
 * replacing the thread object. Abort only raises the flag, so a run ends when Execute returns or
 * throws.
 */
#include "platform/common/threads/VCWorkerThread.h"

#include <chrono>

VCWorkerThread::VCWorkerThread() = default;

VCWorkerThread::~VCWorkerThread()
{
    Abort();
    Join();
}

bool VCWorkerThread::Start()
{
    std::lock_guard join(m_joinLock);
    {
        std::lock_guard lock(m_mutex);
        if (m_bExecuting)
            return false;
    }
    // A finished run leaves its thread joinable until someone joins it. The id test keeps a thread
    // from joining itself.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    m_bStop.store(false, std::memory_order_release);
    m_bFailed.store(false, std::memory_order_release);
    {
        std::lock_guard lock(m_mutex);
        m_bExecuting = true;
    }
    m_thread = std::jthread([this] {
        try {
            Execute();
        } catch (...) {
            m_bFailed.store(true, std::memory_order_release);
        }
        OnExit();
        // Cleared after OnExit, so a waiter that sees the run finished also sees what OnExit did.
        std::lock_guard lock(m_mutex);
        m_bExecuting = false;
        m_finished.notify_all();
    });
    return true;
}

void VCWorkerThread::Abort()
{
    m_bStop.store(true, std::memory_order_release);
    OnAbort();
}

bool VCWorkerThread::IsExecuting() const
{
    std::lock_guard lock(m_mutex);
    return m_bExecuting;
}

bool VCWorkerThread::WaitUntilFinished(int milliseconds)
{
    {
        std::unique_lock lock(m_mutex);
        if (milliseconds < 0)
            m_finished.wait(lock, [this] { return !m_bExecuting; });
        else if (!m_finished.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                      [this] { return !m_bExecuting; }))
            return false;
    }
    Join();
    return true;
}

void VCWorkerThread::Join()
{
    std::lock_guard join(m_joinLock);
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}
