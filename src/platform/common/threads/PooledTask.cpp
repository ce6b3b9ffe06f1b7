/*
 * Runs a piece of work either on a pool thread or in the Wait of its owner, whichever claims it
 * first. The constructor queues a State shared by both sides, and Claim decides the race, so the
 * work runs once. Because Wait does unclaimed work itself, a busy or empty pool cannot leave it
 * stuck.
 */
#include "platform/common/threads/PooledTask.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

struct PooledTask::State
{
    enum Phase { kWaiting, kBegun, kDone };

    explicit State(std::function<void()> w) : work(std::move(w)) {}

    // Whoever moves the phase from waiting to begun does the work.
    bool Claim()
    {
        int expected = kWaiting;
        return phase.compare_exchange_strong(expected, kBegun, std::memory_order_acq_rel);
    }
    void Run()
    {
        try {
            work();
        } catch (...) {
            // Kept for Wait to rethrow; an exception leaving a pool thread would end the program.
            failure = std::current_exception();
        }
        // Frees what the work captured before done is announced, so a caller back from Wait knows
        // it is gone.
        work = nullptr;
        {
            // Without the mutex the change could fall between a waiter's test and its sleep, and
            // the notification would be missed.
            std::lock_guard lock(mutex);
            phase.store(kDone, std::memory_order_release);
        }
        done.notify_all();
    }

    std::function<void()> work;
    std::atomic<int> phase{kWaiting};
    std::exception_ptr failure;
    std::mutex mutex;
    std::condition_variable done;
};

namespace {

// The kept threads: one fewer than the cores this process may use, at most
// fourteen, made on first need and kept while the program runs (never
// destroyed: a piece may still be queued when the program ends).
class Pool
{
public:
    static Pool& Get()
    {
        static Pool* const pool = new Pool;
        return *pool;
    }

    // Without any thread the piece is left to its caller's wait.
    void Queue(const std::shared_ptr<PooledTask::State>& state)
    {
        std::lock_guard lock(m_mutex);
        if (m_threads < m_maxThreads && m_idle == 0) {
            try {
                std::thread([this] { Work(); }).detach();
                ++m_threads;
            } catch (const std::system_error&) {
                // Lowers the limit to the threads that did start, so later pieces do not try again
                // and KeptThreads reports the smaller number.
                m_maxThreads = m_threads;
            }
        }
        if (m_threads == 0)
            return;
        m_queue.push_back(state);
        m_wake.notify_one();
    }

    int MaxThreads()
    {
        std::lock_guard lock(m_mutex);
        return m_maxThreads;
    }

private:
    Pool()
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        const int cores = sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0
                              ? CPU_COUNT(&set)
                              : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
        // 8 cores give 7 threads, 32 give 14, and a single core gives none.
        m_maxThreads = std::clamp(cores - 1, 0, 14);
    }

    void Work()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            ++m_idle;
            // The wait releases m_mutex while asleep; m_idle changes only under that mutex, so
            // Queue reads a consistent count.
            m_wake.wait(lock, [this] { return !m_queue.empty(); });
            --m_idle;
            std::shared_ptr<PooledTask::State> state = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            // The claim fails when the owner's Wait got there first; the entry is then simply
            // dropped.
            if (state->Claim())
                state->Run();
            // Dropped before locking again, so a last reference is not destroyed under the queue's
            // mutex.
            state.reset();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<PooledTask::State>> m_queue;
    int m_threads = 0;
    int m_idle = 0;
    int m_maxThreads = 0;
};

} // namespace

PooledTask::PooledTask(std::function<void()> work) : m_state(std::make_shared<State>(std::move(work)))
{
    Pool::Get().Queue(m_state);
}

PooledTask::~PooledTask()
{
    if (!m_state)
        return;
    try {
        Wait();
    } catch (...) {
        // A failure nobody asked for stays with the piece.
    }
}

int PooledTask::KeptThreads()
{
    // This is the upper limit, not the number of threads running now.
    return Pool::Get().MaxThreads();
}

void PooledTask::Wait()
{
    if (!m_state)
        return;
    // Moving the state out makes a second Wait, or the destructor after a Wait, do nothing, so a
    // failure is thrown once.
    const std::shared_ptr<State> state = std::move(m_state);
    if (state->Claim()) {
        state->Run();
    } else {
        std::unique_lock lock(state->mutex);
        state->done.wait(lock, [&] { return state->phase.load(std::memory_order_acquire) == State::kDone; });
    }
    if (state->failure)
        std::rethrow_exception(state->failure);
}
