/*
 * Queues requests to look over spreads and serves them in passes that hand bitmaps back to the
 * export cache. Request only merges a request into the queue and shortens the cache's timer;
 * Execute takes the whole queue, waits for the document work lock and drives the Visit methods.
 * These read the level of the pass from m_nLevel and return Stop once a stop or a pause is seen.
 * One mutex guards the queue and another the whole-document flag, while the pass list and the
 * level belong to the running pass and need none.
 */
#include "document/gallery/CExportCacheVisitorThread.h"

#include <QFile>

#include <algorithm>

#include "document/DocumentWorkLock.h"
#include "document/DornelDoc.h"
#include "document/gallery/CExportCache.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"

namespace {

constexpr int kIdleInterval = 78000;
constexpr int kPausedInterval = 5000;
constexpr int kRequestInterval = 200;

// Whether the cached copy still serves: a drawing the cache holds, or a
// picture whose copy is made from its source anyway.
bool IsEntryValid(const VorelGDI::CExportCacheData& data)
{
    // Passes without a look at any file, so at level 0 such a picture is never handed back.
    if (data.GetStatus() & VorelGDI::CExportCacheData::StatusPlainBitmap)
        return true;
    return data.IsCurrent() && data.GetChecksum() != 0 && !data.GetCheckedCacheFile().isEmpty();
}

} // namespace

CExportCacheVisitorThread::CExportCacheVisitorThread(CExportCache& cache) : m_cache(cache)
{
}

CExportCacheVisitorThread::~CExportCacheVisitorThread()
{
    // The running pass uses this class's members and overrides, so it must have ended before they
    // are destroyed.
    Abort();
    WaitUntilFinished();
}

void CExportCacheVisitorThread::Request(int level, const Spread* spread)
{
    // The cast makes a negative level a huge number, so one test rejects -1 as well as 3.
    if (static_cast<unsigned>(level) > 2)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_requestLock);
        const auto known = std::find_if(m_pending.begin(), m_pending.end(),
                                        [&](const VisitRequest& request) { return request.spread == spread; });
        // With level 1 queued, a request at 0 leaves it at 1 and one at 2 raises it. Null matches
        // null, so whole-document requests share one entry too.
        if (known != m_pending.end())
            known->level = std::max(known->level, level);
        else
            m_pending.push_back({spread, level});
    }
    m_cache.SetTimerInterval(kRequestInterval);
}

void CExportCacheVisitorThread::SetWholeDocumentRequest(bool requested)
{
    const std::lock_guard<std::mutex> lock(m_flagLock);
    m_bWholeRequested = requested;
}

bool CExportCacheVisitorThread::HasPendingRequests() const
{
    const std::lock_guard<std::mutex> lock(m_requestLock);
    return !m_pending.empty();
}

Spread* CExportCacheVisitorThread::FindSpread(const Spread* spread) const
{
    DornelDoc* document = m_cache.GetDocument();
    if (!document || !spread)
        return nullptr;
    // Only addresses are compared, and the document's own pointer is returned; a spread no longer
    // listed gives null.
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
        if (document->GetMasterSpread(i) == spread)
            return document->GetMasterSpread(i);
    for (int i = 0; i < document->GetSpreadCount(); ++i)
        if (document->GetSpread(i) == spread)
            return document->GetSpread(i);
    return nullptr;
}

void CExportCacheVisitorThread::Execute()
{
    if (IsPaused()) {
        m_cache.SetTimerInterval(kPausedInterval);
        return;
    }
    // Must come before the queue is emptied: a request arriving later then sets its short interval
    // last. The other way round, this line could overwrite it and leave the request waiting 78
    // seconds.
    m_cache.SetTimerInterval(kIdleInterval);
    int wholeLevel = 0;
    {
        const std::lock_guard<std::mutex> lock(m_requestLock);
        bool whole = false;
        // The flag is needed besides the level, since a whole-document request at level 0 is not
        // above the initial 0.
        for (const VisitRequest& request : m_pending)
            if (!request.spread && (!whole || request.level > wholeLevel)) {
                whole = true;
                wholeLevel = request.level;
            }
        if (whole)
            SetWholeDocumentRequest(true);
        m_pass.clear();
        // What a walk of the whole document does anyway is dropped.
        for (const VisitRequest& request : m_pending)
            if (request.spread && (!whole || request.level > wholeLevel))
                m_pass.push_back(request);
        m_pending.clear();
    }
    {
        // The flag may also have been set through SetWholeDocumentRequest alone; the walk then
        // runs at level 0.
        const std::lock_guard<std::mutex> lock(m_flagLock);
        m_bWholePass = m_bWholeRequested;
        m_bWholeRequested = false;
    }

    // Held until Execute returns, so every visit below runs under it.
    const DocumentWorkLock::Hold documents =
        DocumentWorkLock::AcquireForWorker([this] { return IsStopRequested() || IsPaused(); });
    DornelDoc* document = m_cache.GetDocument();
    if (!documents.owns_lock() || !document) {
        // Nothing is lost: the next pass takes the requests up again.
        if (m_bWholePass)
            Request(wholeLevel, nullptr);
        // Going through Request merges these with requests that came in meanwhile, the higher
        // level winning, and brings the timer back to 200 ms.
        for (const VisitRequest& request : m_pass)
            Request(request.level, request.spread);
        m_pass.clear();
        return;
    }
    if (m_bWholePass) {
        m_nLevel = wholeLevel;
        // The spreads a site publishes; the special spreads are never
        // published, and asking for them would make them.
        bool stopped = false;
        for (int i = 0; !stopped && i < document->GetMasterSpreadCount(); ++i)
            stopped = VisitMasterSpread(document->GetMasterSpread(i)) == Stop;
        for (int i = 0; !stopped && i < document->GetSpreadCount(); ++i)
            stopped = VisitDocumentSpread(document->GetSpread(i)) == Stop;
    } else {
        for (const VisitRequest& request : m_pass) {
            m_nLevel = request.level;
            if (Spread* spread = FindSpread(request.spread); spread && VisitSpread(spread) == Stop)
                break;
        }
    }
    m_pass.clear();
    m_bWholePass = false;
}

int CExportCacheVisitorThread::VisitSpread(Spread* spread)
{
    if (IsStopRequested() || IsPaused())
        return Stop;
    // A spread left in m_pass during a whole walk asked for more than the walk gives: with the
    // walk at 0 and the spread at 2, its pictures are handled at 2 and the next spread is back at
    // 0.
    const int saved = m_nLevel;
    if (m_bWholePass)
        for (const VisitRequest& request : m_pass)
            if (request.spread == spread)
                m_nLevel = request.level;
    const int result = Visitor::VisitSpread(spread);
    m_nLevel = saved;
    return result;
}

int CExportCacheVisitorThread::VisitObject(Tree* node)
{
    return IsStopRequested() || IsPaused() ? Stop : Visitor::VisitObject(node);
}

int CExportCacheVisitorThread::VisitBitmapObject(BitmapObject* object)
{
    if (IsStopRequested() || IsPaused())
        return Stop;
    VorelGDI::CExportCacheData* data = object ? object->GetExportCacheData() : nullptr;
    if (data && object->GetResource()) {
        const bool unrendered = (data->GetStatus() & VorelGDI::CExportCacheData::StatusPlainBitmap) != 0;
        // The file goes before the hand-over; removed afterwards, it could be the new copy a
        // worker had just written.
        if (m_nLevel == 2 || (m_nLevel == 1 && unrendered)) {
            if (const QString cached = data->GetCheckedCacheFile(); !cached.isEmpty())
                QFile::remove(cached);
            Refresh(object);
        } else if (!IsEntryValid(*data)) {
            Refresh(object);
        }
        if (IsStopRequested())
            return Stop;
    }
    return Visitor::VisitBitmapObject(object);
}

void CExportCacheVisitorThread::Refresh(BitmapObject* object)
{
    // Counts hand-overs, so a picture handed back in two passes counts twice.
    m_cache.AddObject(object, nullptr);
    ++m_nRefreshed;
}
