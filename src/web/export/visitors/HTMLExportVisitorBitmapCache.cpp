// Bitmaps through the document's export cache: a drawn bitmap's file is
// kept in the cache folder and copied into the site again while its
// format, quality, drawing and source file stay as they were.

#include "web/export/visitors/HTMLExportVisitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "document/DornelDoc.h"
#include "document/gallery/CExportCache.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceHelpers.h"
#include "model/webinfo/PictureOptions.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/DocResource.h"
#include "web/export/BitmapFileName.h"
#include "web/export/FileFolder.h"
#include "web/export/HTMLExport.h"

namespace {

bool IsJpegFormat(const QUuid& format)
{
    return format == VorelGDI::CLtBitmap::JpegContainerFormat;
}

// The modification time of the picture's source file; 0 for an embedded
// picture or a file that is gone.
qint64 SourceFileTime(const VorelGDI::DocResource* resource)
{
    // An embedded picture's bytes are the document's, whatever the disk holds
    // under its old name (and asking the disk held up every page writer).
    if (!resource || resource->IsEmbedded() || resource->GetFileName().IsEmpty())
        return 0;
    const QFileInfo info(resource->GetFileName().ToQString());
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
}

// The checksum a generated picture name carries ("tz%08x..."); 0 for any
// other name.
quint32 ChecksumOfGeneratedName(const CString& webPath)
{
    static const QRegularExpression generated(QStringLiteral("^tz([0-9a-f]{8})(_[0-9a-f]+)?\\.[a-z]+$"));
    const QRegularExpressionMatch match = generated.match(QFileInfo(webPath.ToQString()).fileName());
    return match.hasMatch() ? match.captured(1).toUInt(nullptr, 16) : 0;
}

// A bitmap's cache entry made to fit its picture's options (its extension,
// a name in the cache's folder), with what a current file must match.
struct CacheEntry
{
    VorelGDI::CExportCacheData* data;
    int quality;
    qint64 sourceTime;
    // What it holds no longer serves the options.
    bool stale;
};

CacheEntry PrepareCacheEntry(BitmapObject* bitmap, CExportCache& store, const PictureOptions& options,
                             const VorelGDI::DocResource* resource)
{
    if (!bitmap->GetExportCacheData())
        bitmap->SetExportCachePath(store.GetFolder());
    VorelGDI::CExportCacheData& cache = *bitmap->GetExportCacheData();
    CacheEntry entry{&cache, IsJpegFormat(options.format) ? options.jpegCompression : -1, SourceFileTime(resource),
                     false};
    const CString extension = GetImageFormatExtension(options.format);
    if (cache.GetExtension() != extension) {
        cache.SetExtension(extension);
        entry.stale = true;
    }
    if (cache.GetFileName().IsEmpty()) {
        store.AssignFileName(cache);
        entry.stale = true;
    } else {
        cache.SetCachePath(store.GetFolder());
    }
    entry.stale = entry.stale || !cache.IsCurrent() || cache.GetChecksum() == 0 || cache.GetQuality() != entry.quality ||
                  cache.GetSourceTime() != entry.sourceTime || cache.GetCheckedCacheFile().isEmpty();
    return entry;
}

// Drops the entry's file before it is made again; its cached path.
QString ClearCacheEntry(VorelGDI::CExportCacheData& cache)
{
    const QString cached = cache.GetFullPath().ToQString();
    // Only an entry that holds a picture has a file: a plain bitmap's,
    // whose own file the site gets, never had one, and looking for it
    // under the drawing lock held up every page writer.
    if (!cached.isEmpty() && (cache.GetChecksum() != 0 || cache.IsCurrent()))
        QFile::remove(cached);
    cache.Reset();
    return cached;
}

// Keeps a copy of the drawn file (named by its checksum) as the entry's.
bool KeepDrawnFile(VorelGDI::CExportCacheData& cache, const QString& cached, const CString& drawnWebPath,
                   const CString& drawnFile, int quality, qint64 sourceTime)
{
    const quint32 checksum = ChecksumOfGeneratedName(drawnWebPath);
    // The cache's folder is made only for a file to keep.
    if (!checksum || cached.isEmpty() || !QFile::exists(drawnFile.ToQString()) ||
        !MakeFolderOfFile(cached) || !QFile::copy(drawnFile.ToQString(), cached))
        return false;
    cache.SetChecksum(checksum);
    cache.SetQuality(quality);
    cache.SetSourceTime(sourceTime);
    cache.SetStatus(VorelGDI::CExportCacheData::StatusRendered);
    cache.SetCurrent(true);
    return true;
}

} // namespace

void HTMLExportVisitor::WriteCachedBitmap(BitmapObject* bitmap)
{
    DrawObject* object = VisitAsParent<DrawObject>(bitmap);
    const PictureOptions options = GetPictureOptions(object);
    // The editor's markup and pictures the user names go without the cache.
    if (!bitmap || !m_pDocument || !options.fileName.IsEmpty() ||
        m_pExporter->GetMode() == HTMLExport::ModeSingleObject || m_pExporter->GetOutputFolder().IsEmpty()) {
        WriteResourcePicture(object);
        return;
    }
    CExportCache& store = m_pDocument->UseExportCache();
    const CacheEntry entry = PrepareCacheEntry(bitmap, store, options, GetObjectResource(object));
    VorelGDI::CExportCacheData* cache = entry.data;
    if (!entry.stale && ReuseCachedBitmap(object, *cache, options))
        return;

    const QString cached = ClearCacheEntry(*cache);
    CString drawn;
    WriteResourcePicture(object, &drawn);
    // Only a drawn picture is kept: the source's own file is copied anyway.
    CString file;
    if (drawn.IsEmpty() || !ChecksumOfGeneratedName(drawn))
        return;
    if (!m_pExporter->GetOutputPath(drawn, file) ||
        !KeepDrawnFile(*cache, cached, drawn, file, entry.quality, entry.sourceTime))
        store.AddObject(bitmap, dynamic_cast<Spread*>(object->GetSpread()));
}

bool HTMLExportVisitor::WriteBitmapToCache(BitmapObject* bitmap)
{
    DrawObject* object = VisitAsParent<DrawObject>(bitmap);
    const PictureOptions options = GetPictureOptions(object);
    CRect pixels;
    if (!bitmap || !m_pDocument || !options.fileName.IsEmpty() || !GetObjectResource(object) ||
        !GetObjectRect(object, pixels))
        return false;
    CExportCache& store = m_pDocument->UseExportCache();
    const CacheEntry entry = PrepareCacheEntry(bitmap, store, options, GetObjectResource(object));
    VorelGDI::CExportCacheData* cache = entry.data;
    if (!entry.stale)
        return true;
    bool mergedBehind = false;
    if (!DrawsResourcePicture(object, pixels, options, mergedBehind)) {
        // The export copies the picture's own file: nothing to keep.
        cache->SetStatus(VorelGDI::CExportCacheData::StatusPlainBitmap);
        return false;
    }
    const QString cached = ClearCacheEntry(*cache);
    bool renamed = false;
    const CString drawn =
        RenderToImageFile(object, nullptr, pixels, options, mergedBehind ? 0 : RenderObjectOnly, renamed, true);
    CString file;
    return !drawn.IsEmpty() && m_pExporter->GetOutputPath(drawn, file) &&
           KeepDrawnFile(*cache, cached, drawn, file, entry.quality, entry.sourceTime);
}

bool HTMLExportVisitor::ReuseCachedBitmap(DrawObject* object, const VorelGDI::CExportCacheData& cache,
                                          const PictureOptions& options)
{
    const QString cached = cache.GetCheckedCacheFile();
    if (cached.isEmpty())
        return false;
    CString webPath;
    CString file;
    bool renamed = false;
    bool inPlace = false;
    if (!ChooseImageFile(cache.GetChecksum(), options, false, webPath, file, renamed, inPlace))
        return false;
    if (!inPlace) {
        MakeFolderOfFile(file.ToQString());
        QFile::remove(file.ToQString());
        if (!QFile::copy(cached, file.ToQString()))
            return false;
        RecordImageFile(file, true);
    }
    const CString url = m_pExporter->MakeOutputRelative(webPath);
    WritePicture(object, options.format, 0, nullptr, &url);
    return true;
}
