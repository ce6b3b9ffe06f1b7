#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/common/threads/VCWorkerThread.h"

class BitmapObject;
class CExportCache;

// Walks a document's pictures for its export cache, on a thread of its own,
// and hands those whose cached copies no longer serve back to the cache.
// What it walks comes from requests: a spread (or the whole document when
// none is named) at a level:
//   0 pictures whose cached copy is not valid;
//   1 as 0, and pictures the cache holds no drawing of (their copy is made
//     from the source) are always handed back;
//   2 every picture, its cached file deleted first.
// A pass holds the documents (the document work lock) from start to end.
class CExportCacheVisitorThread : public VCWorkerThread, public Visitor
{
public:
    explicit CExportCacheVisitorThread(CExportCache& cache);
    ~CExportCacheVisitorThread() override;

    // Any thread. A level above 2 is ignored; a second request for the same
    // spread keeps the higher level. The owner serves it soon.
    void Request(int level, const Spread* spread);
    void SetWholeDocumentRequest(bool requested);
    bool HasPendingRequests() const;

    // A paused thread ends its pass at the next check and starts none.
    void Pause() { m_bPaused = true; }
    void Resume() { m_bPaused = false; }
    bool IsPaused() const { return m_bPaused.load(); }

    // How many pictures the passes have handed back so far.
    int GetRefreshedCount() const { return m_nRefreshed.load(); }

    int VisitObject(Tree* node) override;
    int VisitBitmapObject(BitmapObject* object) override;
    int VisitSpread(Spread* spread) override;

protected:
    void Execute() override;

private:
    struct VisitRequest
    {
        // Compared with the document's spreads, never read: it may be gone.
        const Spread* spread = nullptr;
        int level = 0;
    };
    // The spread named by a request when the document still holds it.
    Spread* FindSpread(const Spread* spread) const;
    void Refresh(BitmapObject* object);

    CExportCache& m_cache;
    mutable std::mutex m_requestLock;
    std::vector<VisitRequest> m_pending;
    std::mutex m_flagLock;
    bool m_bWholeRequested = false;
    // The pass under way; this thread's only.
    std::vector<VisitRequest> m_pass;
    bool m_bWholePass = false;
    int m_nLevel = 0;
    std::atomic<bool> m_bPaused{false};
    std::atomic<int> m_nRefreshed{0};
};
