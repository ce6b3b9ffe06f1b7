#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A piece of background work with a stop request. Start runs Execute on a
// thread of its own; Abort raises the stop request (which Execute polls
// between its steps) and calls OnAbort; WaitUntilFinished waits for the
// routine to return. The owner deletes the object, never the thread; a
// subclass stops and waits in its own destructor, since its members go
// before the base's.
class VCWorkerThread
{
public:
    VCWorkerThread();
    virtual ~VCWorkerThread();
    VCWorkerThread(const VCWorkerThread&) = delete;
    VCWorkerThread& operator=(const VCWorkerThread&) = delete;

    // False while a run is still executing. A new run clears the stop
    // request.
    bool Start();
    void Abort();
    bool IsExecuting() const;
    // Milliseconds, -1 for no limit; true when no run is executing.
    bool WaitUntilFinished(int milliseconds = -1);
    bool IsStopRequested() const { return m_bStop.load(std::memory_order_acquire); }
    // Whether the last run ended by an exception out of Execute.
    bool HasFailed() const { return m_bFailed.load(std::memory_order_acquire); }

protected:
    // The work routine, on the worker thread.
    virtual void Execute() = 0;
    // On the caller's thread, after the stop request is raised.
    virtual void OnAbort() {}
    // On the worker thread, after Execute returned.
    virtual void OnExit() {}

private:
    void Join();

    std::jthread m_thread;
    // Held while the thread object is joined or replaced: several threads
    // may wait for one run, and one may start the next meanwhile.
    std::mutex m_joinLock;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bFailed{false};
    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_bExecuting = false;
};
