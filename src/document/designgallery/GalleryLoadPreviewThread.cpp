/*
 * Two threads share the work and meet only in m_reports. The worker walks the queue in Execute,
 * opens each archive in LoadArchive and posts closures; a timer on the constructing thread takes
 * them out in DeliverReports and calls the listener. m_reportLock guards the reports and the two
 * state flags, but not the queue or the filter, so those have to be filled before the run starts.
 * Once OnAbort has cleared m_bLive nothing sets it again, so an aborted loader delivers nothing
 * more.
 */
#include "document/designgallery/GalleryLoadPreviewThread.h"

#include <QFileInfo>
#include <QTimer>

#include "document/DornelDoc.h"
#include "document/designgallery/GallertLoadPreviewInterface.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/RenderObjectsThumbnail.h"
#include "model/DrawObject.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/PropertyValues.h"

namespace {
// How often the listener's thread looks for reports while a run lasts.
constexpr int kReportPoll = 15;
} // namespace

GalleryLoadPreviewThread::GalleryLoadPreviewThread(GallertLoadPreviewInterface* listener, VCFontMap* fontMap)
    : m_pListener(listener), m_pDocument(std::make_unique<DornelDoc>()), m_pPoll(std::make_unique<QTimer>()),
      m_pAlive(std::make_shared<bool>(true))
{
    if (fontMap)
        m_pDocument->SetFontMap(fontMap);
    m_pPoll->setInterval(kReportPoll);
    QObject::connect(m_pPoll.get(), &QTimer::timeout, [this] { DeliverReports(); });
    m_pPoll->start();
}

GalleryLoadPreviewThread::~GalleryLoadPreviewThread()
{
    // The run is ended here because a base destructor would come too late: the queue, the scratch
    // document and the overrides would already be gone.
    Abort();
    WaitUntilFinished();
}

void GalleryLoadPreviewThread::AddArchive(int category, const CString& path)
{
    std::vector<CString>& paths = m_Queue[category];
    for (const CString& queued : paths)
        if (queued == path)
            return;
    paths.push_back(path);
}

void GalleryLoadPreviewThread::SetFilter(const CString& text)
{
    // Lowered once here; LoadArchive lowers only the design name, so the match ignores case.
    m_strFilter = CString(text.ToQString().toLower());
}

void GalleryLoadPreviewThread::OnAbort()
{
    const std::lock_guard lock(m_reportLock);
    m_bLive = false;
    m_reports.clear();
}

void GalleryLoadPreviewThread::OnExit()
{
    const std::lock_guard lock(m_reportLock);
    m_bEnded = true;
}

void GalleryLoadPreviewThread::Post(Report report)
{
    const std::lock_guard lock(m_reportLock);
    if (m_bLive)
        m_reports.push_back(std::move(report));
}

void GalleryLoadPreviewThread::DeliverReports()
{
    std::deque<Report> reports;
    bool ended = false;
    {
        const std::lock_guard lock(m_reportLock);
        // Swapping keeps the lock short and lets the listener run without it, while the worker
        // goes on posting.
        reports.swap(m_reports);
        ended = m_bEnded || !m_bLive;
    }
    // The last reports are in hand once the run has ended.
    if (ended)
        m_pPoll->stop();
    // A listener may stop the run, or delete the loader, from a report.
    const std::weak_ptr<bool> loader = m_pAlive;
    // Copied to a local because a report may delete the loader; after that no member may be read,
    // which is why expiry is tested before the lock.
    GallertLoadPreviewInterface* listener = m_pListener;
    for (Report& report : reports) {
        if (loader.expired())
            return;
        {
            const std::lock_guard lock(m_reportLock);
            if (!m_bLive)
                return;
        }
        report(*listener);
    }
}

void GalleryLoadPreviewThread::Execute()
{
    if (!m_pListener)
        return;
    for (const auto& [category, paths] : m_Queue) {
        // Numbers run on through the files of one category: two files with 3 and 2 reported
        // designs give 0 to 4.
        m_nItem = 0;
        for (const CString& path : paths) {
            if (IsStopRequested())
                return;
            LoadArchive(category, path);
        }
    }
    if (!IsStopRequested())
        Post([](GallertLoadPreviewInterface& listener) { listener.OnLoadFinished(); });
}

void GalleryLoadPreviewThread::LoadArchive(int category, const CString& path)
{
    if (!QFileInfo::exists(path.ToQString()))
        return;
    GalleryDesignReader reader(m_pDocument.get());
    if (!reader.Open(path) || IsStopRequested())
        return;
    const QString filter = m_strFilter.ToQString();
    for (const QString& name : reader.GetEntries()) {
        if (IsStopRequested())
            return;
        const CString entry(name);
        IClassProperty* item = reader.ReadEntry(entry);
        if (!item) {
            // A failed read gives up this archive only; Execute goes on with the next one.
            if (reader.LastReadFailed())
                return;
            continue;
        }
        CString designName;
        Kernel::Props::ReadString(item, u"Name", designName);
        // Tested before any drawing and before a number is taken, so filtered designs leave no gap
        // in the numbering.
        if (!filter.isEmpty() && !designName.ToQString().toLower().contains(filter))
            continue;
        bool refColour = false;
        Kernel::Props::ReadBool(item, u"HasRefColour", refColour, false);
        Kernel::CPtr<VorelGDI::CLtBitmap> preview;
        if (refColour) {
            std::vector<DrawObject*> objects = GalleryItem::ReadObjects(item);
            preview = RenderObjectsThumbnail(m_pDocument.get(), objects);
            for (DrawObject* object : objects)
                delete object;
        } else {
            preview = GalleryItem::ReadPreview(item);
        }
        bool flash = false;
        Kernel::Props::ReadBool(item, u"IsFlash", flash, false);
        if (IsStopRequested())
            return;
        const int index = m_nItem++;
        // Everything is captured by value, since the closure runs after this loop has moved on;
        // the captured preview keeps the bitmap alive during the call.
        Post([index, category, preview, designName, entry, path, refColour, flash](
                 GallertLoadPreviewInterface& listener) {
            listener.OnItemLoaded(index, category, preview.get(), designName, entry, path, refColour, flash);
        });
    }
}
