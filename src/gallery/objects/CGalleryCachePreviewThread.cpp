/*
 * Takes over from the load thread for a short while to finish the first images of the set itself.
 * It stops the loader, waits for it, takes those images out of its queues and then handles them
 * one by one: load, record, name, picture, thumbnail. A stop request is honoured between these
 * steps, and the loader is started again at the end in either case.
 */
#include "gallery/objects/CGalleryCachePreviewThread.h"

#include <QDir>

#include <deque>

#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/objects/CGalleryCacheLoadThread.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/CacheGalleryImage.h"
#include "gallery/objects/GalleryBitmaps.h"
#include "gallery/objects/WriteGalleryExportFiles.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace {

// Looks at the name, the presence of both files and the two regenerate flags. File times are not
// compared, and kBuildRecord alone does not make an image undone.
bool IsDone(const CGalleryImage& image, const QDir& folder)
{
    return !image.HasNoExportName() && folder.exists(image.GetExportFileName().ToQString()) &&
           folder.exists(image.GetThumbFileName().ToQString()) &&
           !(image.GetRegenFlags() & (CGalleryImage::kRegenerateExport | CGalleryImage::kRegenerateThumb));
}

} // namespace

CGalleryCachePreviewThread::CGalleryCachePreviewThread(CGalleryObject* set, CGalleryCacheLoadThread* loader)
    : m_pSet(set), m_pLoader(loader)
{
}

CGalleryCachePreviewThread::~CGalleryCachePreviewThread()
{
    Abort();
    WaitUntilFinished();
}

void CGalleryCachePreviewThread::Execute()
{
    m_pLoader->Abort();
    m_nPending = 11;
    // The queues and the cache are touched only after the loader has ended. The count reads 11
    // during this wait and 10 from then until the first image is finished.
    m_pLoader->WaitUntilFinished();
    m_nPending = 10;
    const CString exportFolder = m_pSet->GetExportPath();
    const QDir folder(exportFolder.ToQString());
    m_pLoader->LeaveFirstTen(exportFolder);
    std::deque<CGalleryImage*> queue;
    for (int i = 0; i < m_pSet->GetImageCount(); ++i)
        if (m_pSet->GetImage(i)->GetPosition() <= 10)
            queue.push_back(m_pSet->GetImage(i));
    GalleryCacheContainer* cache = m_pSet->GetCache();
    // True only when this run opened the cache itself, so a cache that was already open is not
    // closed below.
    const bool opened = cache && !cache->IsOpen() && cache->OpenFile();
    while (!queue.empty() && !IsStopRequested()) {
        CGalleryImage& image = *queue.front();
        queue.pop_front();
        if (!IsDone(image, folder)) {
            const Kernel::CPtr<VorelGDI::CLtBitmap> loaded = LoadGalleryBitmap(image, m_pSet->GetImageSize());
            if (!loaded) {
                // The failure is reported to the set, and the loop goes on with the next image.
                m_pSet->OnImageCached(image, CGalleryImage::kLoadFailed, nullptr);
            } else {
                if (!image.HasCacheId() && cache && !IsStopRequested())
                    WriteGalleryIconRecord(*m_pSet, image, *loaded);
                // The name must exist before the writes below, as both export file names are built
                // from it.
                if (image.HasNoExportName())
                    image.SetExportName(MakeGalleryExportName(*loaded, exportFolder));
                const int flags = image.GetRegenFlags();
                if (!IsStopRequested() &&
                    (image.IsExportStale(exportFolder, false) || (flags & CGalleryImage::kRegenerateExport)))
                    WriteGalleryExportPicture(*m_pSet, image, *loaded);
                // Checked separately from the picture, so a lost thumbnail is remade without
                // writing the picture again.
                if (!IsStopRequested() &&
                    (image.IsExportStale(exportFolder, true) || (flags & CGalleryImage::kRegenerateThumb)))
                    WriteGalleryThumbnail(*m_pSet, image, *loaded);
            }
        }
        m_nPending = int(queue.size());
    }
    if (opened)
        cache->Close(false);
    m_nPending = 0;
    // The rest goes on in the load thread.
    m_pLoader->Start();
}
