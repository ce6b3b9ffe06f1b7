#pragma once

#include <functional>
#include <future>
#include <vector>

#include "platform/common/threads/ThreadScope.h"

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
    using Scope = ThreadScope<DeferredRelease>;

    // The batch of this thread's open scope; null outside one.
    static DeferredRelease* Current() { return Scope::Current(); }

    // Keeps release for Start; it must only free what nothing else uses
    // any more.
    void Add(std::function<void()> release);
    // Runs the releases kept so far on a thread of their own, after those
    // started before (here and now when no thread can be started). A job starts them where
    // what it still does mostly waits, so that the freeing does not compete
    // with its own work for the allocator.
    void Start();
    // Starts what is kept and returns once every release has run.
    void Wait();

private:
    std::vector<std::function<void()>> m_kept;
    std::shared_future<void> m_running;
};
