#include "platform/raster/CRasterBands.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The cores this process may run on (taskset and container limits count).
int Cores()
{
    static const int cores = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
            return CPU_COUNT(&set);
        return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }();
    return cores;
}

std::atomic<int> g_limit{0};
std::atomic<int> g_minimum{0};

// Workers sleep until a split arrives, take bands from a shared counter and
// go back to sleep; the caller takes bands too.
class Pool
{
public:
    ~Pool()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

    // False when another split holds the pool.
    bool TryRun(int bands, int count, int helpers, const std::function<void(int, int)>& body)
    {
        std::unique_lock busy(m_busy, std::try_to_lock);
        if (!busy.owns_lock())
            return false;
        {
            std::lock_guard lock(m_mutex);
            while (int(m_threads.size()) < helpers)
                m_threads.emplace_back([this] { Work(); });
            m_body = &body;
            m_bands = bands;
            m_count = count;
            m_helpers = helpers;
            m_joined = 0;
            m_next.store(0);
            m_error = nullptr;
            ++m_generation;
        }
        // Every helper, though fewer may join: the first to get a core take
        // the bands, so one the system holds back delays no one.
        m_wake.notify_all();
        RunBands(body, bands, count);
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_active == 0; });
        m_body = nullptr;
        if (m_error)
            std::rethrow_exception(m_error);
        return true;
    }

private:
    // Band b covers [b * count / bands, (b + 1) * count / bands): the sizes
    // differ by one item at most, so none falls below the caller's minimum.
    void RunBands(const std::function<void(int, int)>& body, int bands, int count)
    {
        for (int band = m_next.fetch_add(1); band < bands; band = m_next.fetch_add(1)) {
            const auto edge = [&](int b) { return static_cast<int>(std::int64_t(b) * count / bands); };
            try {
                body(edge(band), edge(band + 1));
            } catch (...) {
                std::lock_guard lock(m_mutex);
                if (!m_error)
                    m_error = std::current_exception();
            }
        }
    }

    void Work()
    {
        unsigned seen = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stop || seen != m_generation; });
            if (m_stop)
                return;
            seen = m_generation;
            // Only as many helpers as the split allows; the rest sleep on.
            if (!m_body || m_joined >= m_helpers)
                continue;
            ++m_joined;
            ++m_active;
            const auto* body = m_body;
            const int bands = m_bands, count = m_count;
            lock.unlock();
            RunBands(*body, bands, count);
            lock.lock();
            if (--m_active == 0)
                m_done.notify_all();
        }
    }

    std::mutex m_busy;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads;
    const std::function<void(int, int)>* m_body = nullptr;
    int m_bands = 0;
    int m_count = 0;
    int m_helpers = 0;
    int m_joined = 0;
    int m_active = 0;
    unsigned m_generation = 0;
    bool m_stop = false;
    std::atomic<int> m_next{0};
    std::exception_ptr m_error;
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

} // namespace

void CRasterBands::For(int count, int minimum, const std::function<void(int, int)>& body)
{
    if (count <= 0)
        return;
    const int override = g_minimum.load(std::memory_order_relaxed);
    minimum = std::max(1, override > 0 ? override : minimum);
    const int threads = ThreadLimit();
    // Every band has at least the minimum to do, or waking a thread for it
    // costs more than it saves; a few bands a thread, so that uneven bands
    // still share out well.
    const int bands = std::min(count / minimum, threads * 4);
    if (threads <= 1 || bands <= 1) {
        body(0, count);
        return;
    }
    if (!ThePool().TryRun(bands, count, std::min(threads, bands) - 1, body))
        body(0, count);
}

void CRasterBands::SetThreadLimit(int threads)
{
    g_limit.store(std::max(0, threads), std::memory_order_relaxed);
}

int CRasterBands::ThreadLimit()
{
    const int limit = g_limit.load(std::memory_order_relaxed);
    // The work is bound by memory traffic: past a few threads more of them
    // add only the wait for the last to wake and finish.
    constexpr int kDefaultThreads = 8;
    return std::min(limit > 0 ? limit : kDefaultThreads, Cores());
}

void CRasterBands::SetMinimumBand(int items)
{
    g_minimum.store(std::max(0, items), std::memory_order_relaxed);
}
