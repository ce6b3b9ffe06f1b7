#pragma once

#include <functional>
#include <future>
#include <vector>

// Lets a job hand what it no longer needs (a save's property trees) to
// another thread to free, while it goes on with work that waits on the disk.
// While a scope is open on a thread, code there may give its releases to
// the batch; Wait (or the batch's end) returns once all of them ran.
class DeferredRelease
{
public:
    DeferredRelease() = default;
    DeferredRelease(const DeferredRelease&) = delete;
    DeferredRelease& operator=(const DeferredRelease&) = delete;
    ~DeferredRelease();

    // This thread's releases join the batch until the scope ends.
    class Scope
    {
    public:
        explicit Scope(DeferredRelease& batch);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DeferredRelease* m_pPrevious;
    };

    // The batch of this thread's open scope; null outside one.
    static DeferredRelease* Current();

    // Runs release on a thread of its own; here and now when no thread can
    // be started. It must only free what nothing else uses any more.
    void Add(std::function<void()> release);
    // Returns once every release added has run.
    void Wait();

private:
    std::vector<std::future<void>> m_pending;
};
