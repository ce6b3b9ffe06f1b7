#pragma once

#include <atomic>

#include "platform/common/threads/VCWorkerThread.h"

class CGalleryObject;

// Moves the pictures of a set's cached images into the document (when the
// set is embedded) or out of it (when it is not), once the load and preview
// work are done. Out of the document, by the un-embed folder's marker: with
// "TZ_DONOTEXPORT" the data is dropped; with "TZ_EXPORTTOORIGINALDIR" an
// image goes back to its original file, written only when that file is
// missing (an existing file is never overwritten: the image links to it);
// otherwise the picture is written into the un-embed folder under its own
// name and the image links there.
class CGalleryCacheEmbedThread : public VCWorkerThread
{
public:
    explicit CGalleryCacheEmbedThread(CGalleryObject* set) : m_pSet(set) {}
    ~CGalleryCacheEmbedThread() override;
    int GetPending() const { return m_nPending.load(); }

    enum Mode
    {
        kDrop = 0,
        kToOriginal = 1,
        kToFolder = 2
    };

protected:
    void Execute() override;

private:
    CGalleryObject* m_pSet;
    std::atomic<int> m_nPending{1};
};
