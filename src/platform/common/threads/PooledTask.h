#pragma once

#include <exception>
#include <functional>
#include <memory>

// A short piece of work done on one of a few threads the program keeps,
// for work that its caller waits for (a document's trees read in parts).
// Kept threads keep their allocator's memory between loads, where threads
// made for each piece start from nothing. A piece that no kept thread has
// begun when its caller waits for it is done by the caller itself, so that
// a piece may wait for pieces of its own and no wait can last for ever.
class PooledTask
{
public:
    explicit PooledTask(std::function<void()> work);
    // Waits for the work (doing it here if it has not begun).
    ~PooledTask();
    PooledTask(const PooledTask&) = delete;
    PooledTask& operator=(const PooledTask&) = delete;
    PooledTask(PooledTask&&) noexcept = default;
    // Assigning would drop work still running unwaited.
    PooledTask& operator=(PooledTask&&) = delete;

    // Waits for the work and passes on what it threw, once.
    void Wait();

    // How many kept threads there may be.
    static int KeptThreads();

    struct State;

private:
    std::shared_ptr<State> m_state;
};
