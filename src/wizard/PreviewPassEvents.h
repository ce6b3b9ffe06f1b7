#pragma once

#include <condition_variable>
#include <mutex>

// The stop and go signals between a preview dialog and its file thread:
// two events that stay set until reset. Waiting answers which one came;
// when both are set, stop counts. A go taken by a wait is cleared, so each
// go the dialog gives lets the thread past one wait.
class PreviewPassEvents
{
public:
    enum class Signal
    {
        Stop,
        Go
    };

    void Reset();
    void SetStop();
    void SetGo();
    bool IsStopSet() const;
    Signal WaitForStopOrGo();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bStop = false;
    bool m_bGo = false;
};
