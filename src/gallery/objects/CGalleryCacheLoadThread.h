#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "platform/common/threads/VCWorkerThread.h"
#include "platform/mfc/CString.h"

class CGalleryImage;
class CGalleryObject;

// The worker that keeps an image set's cache and export files up to date
// while the user edits: queue A holds images that need a cache record,
// queue B images whose exported picture or thumbnail may need writing. An
// image is queued once; queuing starts the thread unless it runs or was
// asked to stop. Images stay owned by their set, which stops the thread
// before any of them goes.
class CGalleryCacheLoadThread : public VCWorkerThread
{
public:
    explicit CGalleryCacheLoadThread(CGalleryObject* set) : m_pSet(set) {}
    ~CGalleryCacheLoadThread() override;

    // With manageFile the thread opens the set's cache for its work and
    // closes it when the queues run empty.
    void EnqueueA(CGalleryImage* image, bool manageFile);
    void EnqueueB(CGalleryImage* image);
    // Puts a queued image (by its runtime id) at the front of queue A.
    void MoveToFront(const CGalleryImage* image);
    // Takes the image (by its runtime id) out of both queues.
    void Dequeue(const CGalleryImage* image);
    // Leaves the first ten images (positions up to 10) to a preview: they
    // leave queue A, and queue B where their exported picture is missing.
    void LeaveFirstTen(const CString& exportFolder);
    // Queued images, and one more while the thread runs.
    int GetPending() const;
    bool IsManagingFile() const;

protected:
    void Execute() override;

private:
    // The next job: from queue A (fromA set), else from B; null when both
    // are empty.
    CGalleryImage* TakeJob(bool& fromA);
    void Append(std::deque<CGalleryImage*>& queue, std::mutex& lock, CGalleryImage* image);

    CGalleryObject* m_pSet;
    std::deque<CGalleryImage*> m_queueA;
    std::deque<CGalleryImage*> m_queueB;
    bool m_bManageFile = false;
    mutable std::mutex m_lockA;
    mutable std::mutex m_lockB;
    // Set, under both queue locks, once a run has found the queues empty for
    // the last time and is ending: a job queued then waits for it to end and
    // starts the next run.
    std::atomic<bool> m_bWindingUp{false};
    mutable std::mutex m_lockFlag;
};
