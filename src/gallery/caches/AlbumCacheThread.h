#pragma once

#include <deque>
#include <mutex>

#include "platform/common/threads/VCWorkerThread.h"
#include "platform/mfc/CString.h"

class AlbumCache;

// Builds an album cache's entries: each queued picture is decoded to at
// most 100 x 100, its metadata read, and handed to the cache. A picture
// asked for moves to the front.
class AlbumCacheThread : public VCWorkerThread
{
public:
    explicit AlbumCacheThread(AlbumCache& cache) : m_cache(cache) {}
    ~AlbumCacheThread() override;

    // Queues the path once and starts the thread unless it runs or was
    // stopped.
    void Request(const CString& path);
    // Moves a queued path to the front; it does not start the thread.
    void Prioritise(const CString& path);
    bool IsQueued(const CString& path) const;
    std::size_t GetQueueLength() const;
    // Stops for good: no later request starts it again.
    void Stop();

protected:
    void Execute() override;

private:
    AlbumCache& m_cache;
    std::deque<CString> m_queue;
    mutable std::mutex m_lock;
    bool m_bStopped = false;
    bool m_bRunning = false;
};
