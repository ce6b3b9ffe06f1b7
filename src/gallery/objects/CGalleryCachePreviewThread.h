#pragma once

#include <atomic>

#include "platform/common/threads/VCWorkerThread.h"

class CGalleryCacheLoadThread;
class CGalleryObject;

// Makes the first ten images of a set (positions up to 10) ready for a
// preview at once: the load thread is stopped and leaves them, they get
// their records, export pictures and thumbnails, and the load thread goes
// on with the rest.
class CGalleryCachePreviewThread : public VCWorkerThread
{
public:
    CGalleryCachePreviewThread(CGalleryObject* set, CGalleryCacheLoadThread* loader);
    ~CGalleryCachePreviewThread() override;
    // Work left: 12 until the thread has begun, then the images left.
    int GetPending() const { return m_nPending.load(); }

protected:
    void Execute() override;

private:
    CGalleryObject* m_pSet;
    CGalleryCacheLoadThread* m_pLoader;
    std::atomic<int> m_nPending{12};
};
