/*
 * Answers thumbnail lookups from memory and feeds one loading thread. GetBitmap hands out a stored
 * entry or moves a queued request forward and wakes the thread, which draws paths through
 * NextRequest and delivers through Store. The entries and their path index are guarded by
 * m_cacheLock, the queues and m_bRunning by m_queueLock. Where both are held, m_cacheLock is taken
 * first; the opposite order could deadlock. Enqueue does not start the thread, so StartThread has
 * to follow it.
 */
#include "gallery/caches/BitmapCache.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

// A missing file gives 0, so once it appears ExistsAfter finds a greater time and GetBitmap has it
// loaded again.
std::int64_t FileTime(const CString& path)
{
    const QFileInfo info(path.ToQString());
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
}

// Whether the file exists and was written after the time.
bool ExistsAfter(const CString& path, std::int64_t time)
{
    const QFileInfo info(path.ToQString());
    return info.exists() && info.lastModified().toMSecsSinceEpoch() > time;
}

} // namespace

BitmapCache::BitmapCache() : m_thread(*this) {}

BitmapCache::~BitmapCache()
{
    Abort();
}

void BitmapCache::Abort()
{
    m_thread.Abort();
    m_thread.WaitUntilFinished();
}

void BitmapCache::SetNotify(std::function<void(const CString& path)> notify)
{
    std::lock_guard<std::mutex> guard(m_cacheLock);
    m_notify = std::move(notify);
}

// The longer side becomes 100 and the other follows in whole pixels: 400 x 300 gives 100 x 75. For
// 5000 x 20 the division gives 0, which is raised to 1 so that the size is never empty.
QSize BitmapCache::FitSize(const QSize& size)
{
    if (size.width() <= kThumbnailSize && size.height() <= kThumbnailSize)
        return size;
    if (size.width() < size.height())
        return QSize(std::max(1, size.width() * kThumbnailSize / size.height()), kThumbnailSize);
    return QSize(kThumbnailSize, std::max(1, size.height() * kThumbnailSize / size.width()));
}

BitmapCache::Status BitmapCache::GetBitmap(const CString& path, Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
{
    bitmap = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_cacheLock);
        const auto found = m_byPath.find(path.ToQString());
        if (found != m_byPath.end()) {
            const auto it = found->second;
            // Only a later write makes an entry stale. A deleted file does not, so its last
            // thumbnail is still served.
            if (!ExistsAfter(path, (*it)->fileTime)) {
                // Marks the entry as the most recently used; splicing keeps the iterator held in
                // m_byPath valid.
                m_entries.splice(m_entries.begin(), m_entries, it);
                bitmap = m_entries.front()->bitmap;
                return Found;
            }
            m_byPath.erase(found);
            m_entries.erase(it);
            Enqueue(path, 0);
        } else if (!MoveToFront(path, false)) {
            return Absent;
        }
    }
    // Called with m_cacheLock released, because it can wait for the loading thread, and Store
    // needs that lock.
    StartThread();
    return Pending;
}

bool BitmapCache::MoveToFront(const CString& path, bool toSecondQueue)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    std::deque<CString>& target = toSecondQueue ? m_second : m_first;
    std::deque<CString>& other = toSecondQueue ? m_first : m_second;
    for (std::deque<CString>* queue : {&other, &target}) {
        const auto it = std::find(queue->begin(), queue->end(), path);
        if (it == queue->end())
            continue;
        queue->erase(it);
        target.push_front(path);
        return true;
    }
    return false;
}

void BitmapCache::Enqueue(const CString& path, int queue)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    (queue == 1 ? m_second : m_first).push_back(path);
}

void BitmapCache::StartThread()
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    // A run clears m_bRunning under this lock as it finds both queues
    // empty, so nothing queued is left behind by a run that is ending; a
    // run stopped early leaves it set but is no longer executing.
    if (m_bRunning && m_thread.IsExecuting())
        return;
    m_bRunning = true;
    // The last run may have cleared m_bRunning and still be returning. Waiting with m_queueLock
    // held cannot block it, since it does not take that lock again after clearing the flag.
    m_thread.WaitUntilFinished();
    m_thread.Start();
}

bool BitmapCache::IsLoading() const
{
    return m_thread.IsExecuting();
}

bool BitmapCache::NextRequest(CString& path)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    // The first queue is looked at afresh on each call, so a path added there overtakes all that
    // waits in the second.
    for (std::deque<CString>* queue : {&m_first, &m_second}) {
        if (!queue->empty()) {
            path = queue->front();
            queue->pop_front();
            return true;
        }
    }
    m_bRunning = false;
    return false;
}

void BitmapCache::Store(const CString& path, const Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
{
    std::function<void(const CString&)> notify;
    {
        std::lock_guard<std::mutex> guard(m_cacheLock);
        auto entry = std::make_unique<BitmapCacheEntry>();
        entry->path = path;
        entry->fileTime = FileTime(path);
        entry->bitmap = bitmap;
        // A path stored again replaces its older entry.
        const auto known = m_byPath.find(path.ToQString());
        if (known != m_byPath.end())
            m_entries.erase(known->second);
        m_entries.push_front(std::move(entry));
        m_byPath[path.ToQString()] = m_entries.begin();
        if (m_entries.size() > kMaxEntries) {
            // The index goes first, as its key is read from the entry about to be dropped.
            m_byPath.erase(m_entries.back()->path.ToQString());
            m_entries.pop_back();
        }
        // Copied under the lock and called outside it, so that the callback may use the cache
        // without deadlocking.
        notify = m_notify;
    }
    if (notify)
        notify(path);
}

std::size_t BitmapCache::GetEntryCount() const
{
    std::lock_guard<std::mutex> guard(m_cacheLock);
    return m_entries.size();
}
