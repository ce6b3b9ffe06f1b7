/*
 * Runs a two-stage pipeline for a set: images from queue A get a cache record and are passed on to
 * queue B, whose images are loaded and handed to a writer for their export files. Callers on other
 * threads only touch the queues, each under its own lock, and Append starts a run when none is
 * under way. When the queues run dry, the run waits for the writer, syncs the new files and looks
 * at the queues again before it ends.
 */
#include "gallery/objects/CGalleryCacheLoadThread.h"

#include <QDir>

#include <algorithm>

#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/CacheGalleryImage.h"
#include "gallery/objects/GalleryExportWriter.h"
#include "platform/common/files/DeferredFileSync.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

// Matches by runtime id and not by pointer, so a copy of an image, which carries the same id, also
// finds the queued one.
void RemoveById(std::deque<CGalleryImage*>& queue, int runtimeId)
{
    std::erase_if(queue,
                  [runtimeId](const CGalleryImage* queued) { return queued->GetRuntimeId() == runtimeId; });
}

} // namespace

CGalleryCacheLoadThread::~CGalleryCacheLoadThread()
{
    Abort();
    WaitUntilFinished();
}

void CGalleryCacheLoadThread::Append(std::deque<CGalleryImage*>& queue, std::mutex& lock,
                                     CGalleryImage* image)
{
    {
        std::lock_guard<std::mutex> hold(lock);
        // The test covers this queue alone; the same image may stand in A and B at once.
        if (std::find(queue.begin(), queue.end(), image) == queue.end())
            queue.push_back(image);
    }
    // After a stop request the image stays queued but starts nothing; a later run picks it up.
    if (IsStopRequested())
        return;
    // Loops because Start can fail when another caller gets in first; the state is then judged
    // afresh.
    for (;;) {
        if (!IsExecuting()) {
            m_bWindingUp.store(false);
            if (Start())
                return;
        }
        // The run under way takes the job, unless it has already seen the
        // queues empty for the last time.
        if (!m_bWindingUp.load())
            return;
        WaitUntilFinished();
    }
}

void CGalleryCacheLoadThread::EnqueueA(CGalleryImage* image, bool manageFile)
{
    // Execute reads the flag once at its start, so it must be set before Append can start a run.
    if (manageFile) {
        std::lock_guard<std::mutex> hold(m_lockFlag);
        m_bManageFile = true;
    }
    Append(m_queueA, m_lockA, image);
}

void CGalleryCacheLoadThread::EnqueueB(CGalleryImage* image)
{
    Append(m_queueB, m_lockB, image);
}

void CGalleryCacheLoadThread::MoveToFront(const CGalleryImage* image)
{
    std::lock_guard<std::mutex> hold(m_lockA);
    const auto found = std::find_if(m_queueA.begin(), m_queueA.end(), [image](const CGalleryImage* queued) {
        return queued->GetRuntimeId() == image->GetRuntimeId();
    });
    // An image that is not waiting in queue A, for instance one already taken by the run, is left
    // alone.
    if (found == m_queueA.end())
        return;
    CGalleryImage* queued = *found;
    m_queueA.erase(found);
    m_queueA.push_front(queued);
}

void CGalleryCacheLoadThread::Dequeue(const CGalleryImage* image)
{
    {
        std::lock_guard<std::mutex> hold(m_lockA);
        RemoveById(m_queueA, image->GetRuntimeId());
    }
    std::lock_guard<std::mutex> hold(m_lockB);
    RemoveById(m_queueB, image->GetRuntimeId());
}

void CGalleryCacheLoadThread::LeaveFirstTen(const CString& exportFolder)
{
    const QDir folder(exportFolder.ToQString());
    {
        std::lock_guard<std::mutex> hold(m_lockA);
        // Position 10 leaves the queue and position 11 stays.
        std::erase_if(m_queueA, [](const CGalleryImage* image) { return image->GetPosition() <= 10; });
    }
    std::lock_guard<std::mutex> hold(m_lockB);
    std::erase_if(m_queueB, [&](const CGalleryImage* image) {
        return image->GetPosition() <= 10 &&
               (image->HasNoExportName() || !folder.exists(image->GetExportFileName().ToQString()));
    });
}

int CGalleryCacheLoadThread::GetPending() const
{
    // Both locks are taken together, so an image is not counted while a queue changes. Two images
    // in A and one in B give 3, or 4 during a run.
    std::scoped_lock hold(m_lockA, m_lockB);
    return int(m_queueA.size() + m_queueB.size()) + (IsExecuting() ? 1 : 0);
}

bool CGalleryCacheLoadThread::IsManagingFile() const
{
    std::lock_guard<std::mutex> hold(m_lockFlag);
    return m_bManageFile;
}

CGalleryImage* CGalleryCacheLoadThread::TakeJob(bool& fromA)
{
    std::scoped_lock hold(m_lockA, m_lockB);
    // Queue B is served only while A is empty, so waiting records are built before any more export
    // files are made.
    fromA = !m_queueA.empty();
    std::deque<CGalleryImage*>& queue = fromA ? m_queueA : m_queueB;
    if (queue.empty())
        return nullptr;
    CGalleryImage* image = queue.front();
    queue.pop_front();
    return image;
}

void CGalleryCacheLoadThread::Execute()
{
    GalleryCacheContainer* cache = m_pSet->GetCache();
    if (!cache)
        return;
    // Read once, so that opening the cache here and closing it at the end follow the same
    // decision, even if the flag is set meanwhile.
    const bool manageFile = IsManagingFile();
    if (manageFile && !cache->IsOpen())
        cache->OpenFile();
    // New export pictures are synced together when the queue runs dry, not
    // one by one: the disk serves the syncs that arrive together with one
    // flush.
    DeferredFileSync newFiles;
    const DeferredFileSync::Scope syncLater(newFiles);
    // One image's files are written while the next picture decodes.
    GalleryExportWriter writer(newFiles);
    bool unsynced = false;
    while (!IsStopRequested()) {
        bool fromA = false;
        CGalleryImage* image = TakeJob(fromA);
        if (!image) {
            // The writer must have finished its files before they can be synced or the run can
            // end.
            writer.Wait();
            // Jobs queued while the files were synced are taken in this run:
            // the queues only start a run that is not under way.
            if (unsynced) {
                newFiles.SyncAll(DeferredFileSync::kSyncsInFlight);
                unsynced = false;
                continue;
            }
            {
                // Append adds under a queue lock. A job added before this check is seen here; one
                // added after it finds m_bWindingUp set and waits for the next run.
                std::scoped_lock hold(m_lockA, m_lockB);
                if (!m_queueA.empty() || !m_queueB.empty())
                    continue;
                m_bWindingUp.store(true);
            }
            if (manageFile) {
                m_pSet->SetExportDirty(false);
                cache->Close(false);
            }
            return;
        }
        // Comes before the name and flags are read, so that they are not taken while the writer is
        // still busy with this same image.
        writer.WaitFor(*image);
        const bool named = !image->HasNoExportName();
        const int flags = image->GetRegenFlags();
        if (fromA) {
            // A named image that needs no record only has its files checked.
            if (!named || (flags & CGalleryImage::kBuildRecord)) {
                CacheGalleryImage(*m_pSet, *image);
                // An image whose record could not be made goes no further and never reaches queue
                // B.
                if (!image->IsCached())
                    continue;
            }
            Append(m_queueB, m_lockB, image);
            continue;
        }
        if (!image->IsCached())
            continue;
        // With flags of kBuildRecord alone, 1 & (2 | 4) is 0 and a named image is done. An unnamed
        // image goes on whatever its flags.
        if (named && !(flags & (CGalleryImage::kRegenerateExport | CGalleryImage::kRegenerateThumb)))
            continue;
        GalleryExportJob job;
        if (!LoadGalleryExport(*m_pSet, *image, job) || !job.loaded)
            continue;
        writer.Start(*m_pSet, *image, std::move(job));
        unsynced = true;
    }
    // Reached only after a stop request. Files already started are still finished and synced, but
    // the export dirty mark stays, since images may still be queued.
    writer.Wait();
    newFiles.SyncAll(DeferredFileSync::kSyncsInFlight);
    if (manageFile)
        cache->Close(false);
}
