#pragma once

#include <atomic>

#include "platform/common/VCWorkerThread.h"

class CExportCache;
class CObject;
class Spread;

// Draws the bitmaps handed to a document's export cache into its folder
// ahead of an export, one at a time, on a thread of its own. Each piece of
// work is done while the documents are its to read (the document work
// lock); a stop request, a hold on the cache or a bitmap gone from the
// document ends it without touching anything, and work taken but not done
// goes back to the queue.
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
    // On the worker, with the documents locked.
    bool DrawOne(CObject* object, Spread* spread);

    CExportCache& m_cache;
    std::atomic<int> m_nDrawn{0};
};
