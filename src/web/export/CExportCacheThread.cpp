#include "web/export/CExportCacheThread.h"

#include <QDir>
#include <QTemporaryDir>

#include <mutex>

#include "document/DocumentWorkLock.h"
#include "document/DornelDoc.h"
#include "document/gallery/CExportCache.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "model/Tree.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportVisitor.h"

namespace {

// The first page the spread holds; -1 when the document has it no more.
int PageOfSpread(DornelDoc& document, const Spread* spread)
{
    for (int page = 0; spread && page < document.GetPageCount(); ++page)
        if (document.GetSpreadOfPage(page) == spread)
            return page;
    return -1;
}

// The live node at a queued address under the root, found without
// reading through the address.
Tree* FindQueued(Tree* root, const CObject* queued)
{
    for (Tree* child = root ? root->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        if (static_cast<const CObject*>(child) == queued)
            return child;
        if (Tree* inner = FindQueued(child, queued))
            return inner;
    }
    return nullptr;
}

} // namespace

CExportCacheThread::~CExportCacheThread()
{
    Abort();
    WaitUntilFinished();
}

bool CExportCacheThread::ShouldStop() const
{
    return IsStopRequested() || m_cache.IsHeld() || m_cache.IsStopped();
}

void CExportCacheThread::Execute()
{
    while (!ShouldStop()) {
        DocumentWorkLock::Hold documents =
            DocumentWorkLock::AcquireForWorker([this] { return ShouldStop(); });
        if (!documents.owns_lock())
            return;
        CExportCache::Pending next;
        if (!m_cache.TakeNext(next))
            return;
        if (ShouldStop()) {
            m_cache.PutBack(next);
            return;
        }
        // The slow part of a large picture, its decoding, is done without
        // the documents, so the UI thread is not kept waiting.
        DecodeWithoutDocuments(next, documents);
        if (!documents.owns_lock()) {
            m_cache.PutBack(next);
            return;
        }
        if (DrawOne(next.object, next.spread))
            ++m_nDrawn;
    }
}

BitmapObject* CExportCacheThread::FindBitmap(CObject* object, Spread*& spread, int& page) const
{
    DornelDoc* document = m_cache.GetDocument();
    if (!document || !object)
        return nullptr;
    // The queue keeps plain pointers: a bitmap is drawn only while its
    // page and the document still hold it, and is compared, never read,
    // before that is known.
    // Handed over without its page: the page that holds it.
    page = PageOfSpread(*document, spread);
    for (int p = 0; !spread && p < document->GetPageCount(); ++p)
        if (FindQueued(document->GetSpreadOfPage(p), object)) {
            spread = document->GetSpreadOfPage(p);
            page = p;
        }
    if (page < 0)
        return nullptr;
    return dynamic_cast<BitmapObject*>(FindQueued(spread, object));
}

void CExportCacheThread::DecodeWithoutDocuments(const CExportCache::Pending& next,
                                                DocumentWorkLock::Hold& documents)
{
    Spread* spread = next.spread;
    int page = -1;
    BitmapObject* bitmap = FindBitmap(next.object, spread, page);
    auto* resource = bitmap ? dynamic_cast<VorelGDI::BitmapResource*>(bitmap->GetResource()) : nullptr;
    if (!resource || resource->GetBitmap(false))
        return;
    const VorelGDI::BitmapResource::SubsampleSource source = resource->GetSubsampleSource();
    if (source.IsEmpty())
        return;
    documents.unlock();
    Kernel::CPtr<VorelGDI::CBitmap> decoded = VorelGDI::BitmapResource::DecodeSubsample(source, 0);
    documents = DocumentWorkLock::AcquireForWorker([this] { return ShouldStop(); });
    if (!documents.owns_lock() || !decoded)
        return;
    // Taken only by the same picture, still showing what was decoded.
    spread = next.spread;
    bitmap = FindBitmap(next.object, spread, page);
    auto* now = bitmap ? dynamic_cast<VorelGDI::BitmapResource*>(bitmap->GetResource()) : nullptr;
    if (now != resource)
        return;
    const VorelGDI::BitmapResource::SubsampleSource same = now->GetSubsampleSource();
    if (same.bytes == source.bytes && same.path == source.path)
        now->TakeFullBitmap(source.selection, std::move(decoded));
}

bool CExportCacheThread::DrawOne(CObject* object, Spread* spread)
{
    DornelDoc* document = m_cache.GetDocument();
    int page = -1;
    BitmapObject* bitmap = FindBitmap(object, spread, page);
    if (!bitmap)
        return false;
    // An export of its own, into a folder of its own beside the cache, so
    // that the drawn file is taken from where no site lies.
    QDir().mkpath(m_cache.GetFolder().ToQString());
    QTemporaryDir scratch(QDir(m_cache.GetFolder().ToQString()).filePath(QStringLiteral(".drawing-XXXXXX")));
    if (!scratch.isValid())
        return false;
    HTMLExport exporter(document, false);
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetOutputFolder(CString(scratch.path()));
    exporter.MakePageCurrent(page);
    HTMLExportVisitor visitor(&exporter, HTMLExportVisitor::GetSiteOptimisation(document), nullptr, true);
    // Page writers of an export read objects under the drawing lock too.
    const std::lock_guard<SpinningRecursiveMutex> drawing(HTMLExportVisitor::GetDrawingLock());
    return visitor.WriteBitmapToCache(bitmap);
}
