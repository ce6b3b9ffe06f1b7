#include "document/designgallery/GalleryLoadPreviewThread.h"

#include <QFileInfo>
#include <QObject>

#include <atomic>

#include "document/DornelDoc.h"
#include "document/designgallery/GallertLoadPreviewInterface.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/RenderObjectsThumbnail.h"
#include "model/DrawObject.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/PropertyValues.h"

// Whether the run's reports may still be delivered.
struct GalleryLoadPreviewThread::Run
{
    std::atomic<bool> live{true};
};

GalleryLoadPreviewThread::GalleryLoadPreviewThread(GallertLoadPreviewInterface* listener, VCFontMap* fontMap)
    : m_pListener(listener), m_pDocument(std::make_unique<DornelDoc>()), m_pPoster(std::make_unique<QObject>()),
      m_pRun(std::make_shared<Run>())
{
    if (fontMap)
        m_pDocument->SetFontMap(fontMap);
}

GalleryLoadPreviewThread::~GalleryLoadPreviewThread()
{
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
    m_strFilter = CString(text.ToQString().toLower());
}

void GalleryLoadPreviewThread::OnAbort()
{
    m_pRun->live.store(false, std::memory_order_release);
}

void GalleryLoadPreviewThread::Post(std::function<void(GallertLoadPreviewInterface&)> report)
{
    GallertLoadPreviewInterface* listener = m_pListener;
    std::shared_ptr<Run> run = m_pRun;
    QMetaObject::invokeMethod(
        m_pPoster.get(),
        [listener, run, report = std::move(report)] {
            if (run->live.load(std::memory_order_acquire))
                report(*listener);
        },
        Qt::QueuedConnection);
}

void GalleryLoadPreviewThread::Execute()
{
    if (!m_pListener)
        return;
    for (const auto& [category, paths] : m_Queue) {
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
            if (reader.LastReadFailed())
                return;
            continue;
        }
        CString designName;
        Kernel::Props::ReadString(item, u"Name", designName);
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
        Post([index, category, preview, designName, entry, path, refColour, flash](
                 GallertLoadPreviewInterface& listener) {
            listener.OnItemLoaded(index, category, preview.get(), designName, entry, path, refColour, flash);
        });
    }
}
