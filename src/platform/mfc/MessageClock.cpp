/*
 * Supplies time, repeating timers and timed waits through one replaceable clock. Get hands out the
 * installed clock, or else a shared one built on Qt's timers and event loop. The scripted clock
 * keeps its own time and fires due timers inside Advance, which its Wait and TryLockFor also use.
 * The message time is a separate value that neither clock updates.
 */
#include "platform/mfc/MessageClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <limits>
#include <memory>

#include "platform/mfc/TimedLock.h"

namespace {

// The system's clock, and Qt's timers parented to the application.
class SystemClock : public MessageClock
{
public:
    SystemClock() { m_started.start(); }

    DWORD GetTickCount() override { return DWORD(m_started.elapsed()); }

    int StartTimer(UINT milliseconds, std::function<void()> fire) override
    {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(int(milliseconds));
        QObject::connect(timer, &QTimer::timeout, timer, std::move(fire));
        timer->start();
        const int id = m_nNextId++;
        m_timers[id] = timer;
        return id;
    }

    void KillTimer(int id) override
    {
        const auto found = m_timers.find(id);
        if (found == m_timers.end())
            return;
        found->second->stop();
        // Deletion waits for the event loop because a handler may kill its own timer while that
        // timer's signal is still being delivered.
        found->second->deleteLater();
        m_timers.erase(found);
    }

    void Wait(UINT milliseconds) override
    {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(std::max<UINT>(1, milliseconds)));
    }

    bool TryLockFor(std::timed_mutex& lock, UINT milliseconds) override
    {
        return ::TryLockFor(lock, std::chrono::milliseconds(milliseconds));
    }

private:
    QElapsedTimer m_started;
    int m_nNextId = 1;
    std::map<int, QTimer*> m_timers;
};

MessageClock* g_pInstalled = nullptr;
DWORD g_messageTime = 0;

} // namespace

MessageClock& MessageClock::Get()
{
    if (g_pInstalled)
        return *g_pInstalled;
    // Built on the first call that finds no installed clock, so its tick count starts there.
    static SystemClock system;
    return system;
}

void MessageClock::Install(MessageClock* clock)
{
    g_pInstalled = clock;
}

ScriptedClock::ScriptedClock() = default;

ScriptedClock::~ScriptedClock()
{
    if (g_pInstalled == this)
        g_pInstalled = nullptr;
}

int ScriptedClock::StartTimer(UINT milliseconds, std::function<void()> fire)
{
    const int id = m_nNextId++;
    // The minimum of 1 keeps Advance finite: with interval 0 the timer would stay due at the same
    // instant forever.
    m_timers[id] =
        Timer{std::max<UINT>(1, milliseconds), m_now + std::max<UINT>(1, milliseconds), std::move(fire)};
    return id;
}

void ScriptedClock::KillTimer(int timer)
{
    m_timers.erase(timer);
}

void ScriptedClock::Wait(UINT milliseconds)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Advance(milliseconds);
}

void ScriptedClock::Advance(UINT milliseconds)
{
    const DWORD end = m_now + milliseconds;
    for (;;) {
        // The earliest timer due by the end; a timer a handler kills or
        // starts is seen on the next round.
        int next = 0;
        DWORD due = std::numeric_limits<DWORD>::max();
        for (const auto& [id, timer] : m_timers)
            if (DWORD(timer.due - m_now) <= DWORD(end - m_now) && timer.due < due) {
                due = timer.due;
                next = id;
            }
        if (!next)
            break;
        m_now = due;
        Timer& timer = m_timers[next];
        // Rearmed before the handler runs, so one Advance can fire it repeatedly: from 1000,
        // interval 300 and Advance(700) fire at 1300 and 1600, then stop at 1700.
        timer.due = m_now + timer.interval;
        // Called through a copy, since the handler may kill this timer and so destroy the stored
        // function.
        std::function<void()> fire = timer.fire;
        fire();
    }
    m_now = end;
}

DWORD GetMessageTime()
{
    return g_messageTime;
}

void SetMessageTime(DWORD time)
{
    g_messageTime = time;
}

bool ScriptedClock::TryLockFor(std::timed_mutex& lock, UINT milliseconds)
{
    if (lock.try_lock())
        return true;
    // Timers fired here may lead to the lock's release, hence the second try.
    Advance(milliseconds);
    return lock.try_lock();
}
