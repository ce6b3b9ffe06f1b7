#pragma once

#include <atomic>
#include <mutex>

#include "document/gallery/CExportCache.h"
#include "document/DocumentWorkLock.h"
#include "platform/common/threads/VCWorkerThread.h"

class BitmapObject;
class CObject;
class Spread;

// Draws the bitmaps handed to a document's export cache into its folder
// ahead of an export, one at a time, on a thread of its own. Each piece of
// work is done while the documents are its to read (the document work
// lock), except the decoding of a picture not yet in memory, which reads
// only a copy of its source; a stop request, a hold on the cache or a
// bitmap gone from the document ends it without touching anything, and
// work taken but not done goes back to the queue.
class CExportCacheThread : public VCWorkerThread
{
public:
    explicit CExportCacheThread(CExportCache& cache) : m_cache(cache) {}
    ~CExportCacheThread() override;

    // How many bitmaps this thread has drawn into the cache.
    int GetDrawnCount() const { return m_nDrawn.load(); }

protected:
    void Execute() override;

private:
    bool ShouldStop() const;
    // On the worker, with the documents locked. The bitmap queued when its
    // page (found when not given) still holds it.
    BitmapObject* FindBitmap(CObject* object, Spread*& spread, int& page) const;
    bool DrawOne(CObject* object, Spread* spread);
    // Decodes the queued picture's full image with the documents let go,
    // and hands it to the picture once they are taken back; without them
    // again (stopped meanwhile) the work is left for later.
    void DecodeWithoutDocuments(const CExportCache::Pending& next,
                                DocumentWorkLock::Hold& documents);

    CExportCache& m_cache;
    std::atomic<int> m_nDrawn{0};
};
