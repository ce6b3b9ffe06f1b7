/*
 * Turns queued paths into stored thumbnails until the queues are empty or a stop is requested.
 * Each path taken ends in one Store call, with the picture or a placeholder, unless a stop comes
 * first.
 */
#include "gallery/caches/CBitmapCacheLoadingThread.h"

#include <QFileInfo>

#include "gallery/albums/AlbumPlaceholders.h"
#include "gallery/caches/BitmapCache.h"
#include "gallery/caches/ThumbnailDecode.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"

CBitmapCacheLoadingThread::~CBitmapCacheLoadingThread()
{
    // Waited for here, while the object is still whole, because a running Execute uses m_cache.
    Abort();
    WaitUntilFinished();
}

void CBitmapCacheLoadingThread::Execute()
{
    CString path;
    while (!IsStopRequested() && m_cache.NextRequest(path)) {
        QImage preview = ThumbnailDecode::Read(path.ToQString(), BitmapCache::kThumbnailSize, &BitmapCache::FitSize);
        if (preview.isNull()) {
            // Not tried again until the file changes or the entry goes.
            m_cache.Store(path, AlbumPlaceholders::Get(QFileInfo::exists(path.ToQString())
                                                           ? AlbumPlaceholders::NotSupported
                                                           : AlbumPlaceholders::Missing));
            continue;
        }
        // The decoder reduces only pictures whose size it knows beforehand; others arrive in full
        // size and are scaled here.
        const QSize fitted = BitmapCache::FitSize(preview.size());
        if (fitted != preview.size())
            preview = preview.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (IsStopRequested())
            return;
        m_cache.Store(path, Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(preview)));
    }
}
