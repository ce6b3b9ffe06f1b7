#pragma once

#include <QImage>

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <unordered_map>
#include <memory>
#include <mutex>

#include "gallery/caches/BitmapCacheEntry.h"
#include "gallery/caches/CBitmapCacheLoadingThread.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

// The program's memory cache of thumbnails (at most 100 x 100) for albums
// without a cache of their own: up to 1000, the least recently used
// dropped first, loaded by one thread from two queues. Each stored
// thumbnail is announced with a copy of its path (the entry may be gone by
// the time the notice is read).
class BitmapCache
{
public:
    static constexpr std::size_t kMaxEntries = 1000;
    static constexpr int kThumbnailSize = 100;

    enum Status
    {
        Found = 0,
        Pending = 1,
        Absent = 2,
    };

    BitmapCache();
    virtual ~BitmapCache();
    BitmapCache(const BitmapCache&) = delete;
    BitmapCache& operator=(const BitmapCache&) = delete;

    // Called on the loading thread for each stored thumbnail; it posts.
    void SetNotify(std::function<void(const CString& path)> notify);
    // Found: the stored thumbnail (may be empty). Pending: queued first and
    // being loaded. Absent: neither stored nor queued.
    Status GetBitmap(const CString& path, Kernel::CPtr<VorelGDI::CBitmap>& bitmap);
    // Selector 1: the second queue; any other, the first.
    void Enqueue(const CString& path, int queue);
    void StartThread();
    bool IsLoading() const;
    // Stops the loading thread and waits for it.
    void Abort();

    // The thumbnail size the cache keeps for a picture of that size.
    static QSize FitSize(const QSize& size);

    // Used by the loading thread.
    bool NextRequest(CString& path);
    void Store(const CString& path, const Kernel::CPtr<VorelGDI::CBitmap>& bitmap);
    std::size_t GetEntryCount() const;

private:
    bool MoveToFront(const CString& path, bool toSecondQueue);

    std::deque<CString> m_first;
    std::deque<CString> m_second;
    mutable std::mutex m_queueLock;
    bool m_bRunning = false;
    std::list<std::unique_ptr<BitmapCacheEntry>> m_entries;
    // The entries by path, for lookups that do not walk the list.
    std::unordered_map<QString, std::list<std::unique_ptr<BitmapCacheEntry>>::iterator> m_byPath;
    mutable std::mutex m_cacheLock;
    std::function<void(const CString&)> m_notify;
    CBitmapCacheLoadingThread m_thread;
};
