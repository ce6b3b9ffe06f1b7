#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "platform/mfc/Types.h"

// Where windows get the time and their timers from: the system's clock and
// Qt's timers in the program, a clock that only moves when told in tests,
// so that a held press or a time-out runs with no real waiting.
class MessageClock
{
public:
    virtual ~MessageClock() = default;

    // Milliseconds since some fixed start (wraps as a 32-bit count).
    virtual DWORD GetTickCount() = 0;
    // A timer that calls fire every interval until killed; the answer
    // names it for KillTimer (never 0).
    virtual int StartTimer(UINT milliseconds, std::function<void()> fire) = 0;
    virtual void KillTimer(int timer) = 0;
    // Lets queued events run, waiting at most that long for more; a
    // scripted clock runs what is queued and then moves on by that time.
    virtual void Wait(UINT milliseconds) = 0;
    // Takes the lock, waiting at most that long for another thread to let
    // it go; false, without the lock, when the time ran out. A scripted
    // clock moves on by the time instead of waiting.
    virtual bool TryLockFor(std::timed_mutex& lock, UINT milliseconds) = 0;

    // The clock in use (the system's unless a test installed its own).
    static MessageClock& Get();
    // Installs a clock (null puts the system's back); not owned.
    static void Install(MessageClock* clock);
};

// A clock for tests: time moves only through Advance (and Wait), and the
// timers that fall due meanwhile fire in time order.
class ScriptedClock : public MessageClock
{
public:
    ScriptedClock();
    ~ScriptedClock() override;

    DWORD GetTickCount() override { return m_now; }
    int StartTimer(UINT milliseconds, std::function<void()> fire) override;
    void KillTimer(int timer) override;
    void Wait(UINT milliseconds) override;
    bool TryLockFor(std::timed_mutex& lock, UINT milliseconds) override;

    // Moves the clock on, firing every timer that falls due on the way.
    void Advance(UINT milliseconds);
    int GetTimerCount() const { return static_cast<int>(m_timers.size()); }

private:
    struct Timer
    {
        UINT interval = 0;
        DWORD due = 0;
        std::function<void()> fire;
    };
    DWORD m_now = 1000;
    int m_nNextId = 1;
    std::map<int, Timer> m_timers;
};

// The time of the input message being handled, in the clock's
// milliseconds (0 before any).
DWORD GetMessageTime();
void SetMessageTime(DWORD time);
