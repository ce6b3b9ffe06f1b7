#include "gallery/caches/AlbumCacheThread.h"

#include <QImage>

#include <algorithm>

#include "gallery/albums/CImageTagList.h"
#include "gallery/albums/ReadImageMetadata.h"
#include "gallery/caches/AlbumCache.h"
#include "gallery/caches/ThumbnailDecode.h"
#include "platform/imagemeta/ImageMetadata.h"
#include "platform/kernel/CBaseBitmap.h"


AlbumCacheThread::~AlbumCacheThread()
{
    Stop();
}

void AlbumCacheThread::Request(const CString& path)
{
    bool start = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (std::find(m_queue.begin(), m_queue.end(), path) == m_queue.end())
            m_queue.push_back(path);
        // The run clears m_bRunning under the lock as it finds the queue
        // empty, so a path queued here is never left behind by a run that
        // is ending.
        if (!m_bStopped && !m_bRunning) {
            m_bRunning = true;
            start = true;
        }
    }
    // Waited for outside the lock: the ending run still takes it on its way
    // out, and would wait for this call for ever.
    if (start) {
        WaitUntilFinished();
        Start();
    }
}

void AlbumCacheThread::Prioritise(const CString& path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto it = std::find(m_queue.begin(), m_queue.end(), path);
    if (it == m_queue.end())
        return;
    m_queue.erase(it);
    m_queue.push_front(path);
}

bool AlbumCacheThread::IsQueued(const CString& path) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return std::find(m_queue.begin(), m_queue.end(), path) != m_queue.end();
}

std::size_t AlbumCacheThread::GetQueueLength() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_queue.size();
}

void AlbumCacheThread::Stop()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStopped = true;
    }
    Abort();
    WaitUntilFinished();
}

void AlbumCacheThread::Execute()
{
    // A run left early (stopped, or by an exception) flushes the index and
    // then says it has ended. One that found the queue empty has done both
    // already, and a request may have started the next run since.
    struct Ended
    {
        AlbumCacheThread& thread;
        bool said = false;
        ~Ended()
        {
            if (said)
                return;
            std::lock_guard<std::mutex> guard(thread.m_lock);
            thread.m_bRunning = false;
        }
    } ended{*this};
    struct Flush
    {
        AlbumCache& cache;
        bool done = false;
        ~Flush()
        {
            if (!done)
                cache.FlushIndex();
        }
    } flush{m_cache};
    while (!IsStopRequested()) {
        CString path;
        bool idle = false;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            idle = m_queue.empty();
            if (!idle) {
                path = m_queue.front();
                m_queue.pop_front();
            }
        }
        if (idle) {
            // Flushed while the run still counts as running: a request that
            // finds it ended waits for it while holding the cache's lock,
            // which the flush takes.
            m_cache.FlushIndex();
            std::lock_guard<std::mutex> guard(m_lock);
            if (!m_queue.empty())
                continue;
            m_bRunning = false;
            ended.said = true;
            flush.done = true;
            return;
        }
        // Read once for the picture and its metadata.
        QByteArray file;
        if (!ImageMeta::ImageMetadata::ReadFile(path.ToQString(), file))
            continue;
        const QImage preview =
            ThumbnailDecode::Read(file, AlbumCache::kThumbnailSize, [](const QSize& size) {
                const CSize fitted = Kernel::CBaseBitmap::GetThumbnailSize(
                    CSize(size.width(), size.height()), CSize(AlbumCache::kThumbnailSize, AlbumCache::kThumbnailSize));
                return QSize(fitted.cx, fitted.cy);
            });
        if (preview.isNull())
            continue;
        CImageTagList tags;
        ReadImageMetadata(path, file, tags);
        if (!IsStopRequested())
            m_cache.StoreThumbnail(path, preview, tags);
    }
}
