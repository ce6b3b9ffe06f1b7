// Bitmaps through the document's export cache: a drawn bitmap's file is
// kept in the cache folder and copied into the site again while its
// format, quality, drawing and source file stay as they were.

#include "web/export/HTMLExportVisitor.h"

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
#include "platform/gdi/CExportCacheData.h"
#include "platform/gdi/CLtBitmap.h"
#include "platform/gdi/DocResource.h"
#include "web/export/BitmapFileName.h"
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
    if (!resource || resource->GetFileName().IsEmpty())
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
    if (!bitmap->GetExportCacheData())
        bitmap->SetExportCachePath(store.GetFolder());
    VorelGDI::CExportCacheData* cache = bitmap->GetExportCacheData();
    const CString extension = GetImageFormatExtension(options.format);
    const int quality = IsJpegFormat(options.format) ? options.jpegCompression : -1;
    const qint64 sourceTime = SourceFileTime(GetObjectResource(object));
    bool rebuild = false;
    if (cache->GetExtension() != extension) {
        cache->SetExtension(extension);
        rebuild = true;
    }
    if (cache->GetFileName().IsEmpty()) {
        store.AssignFileName(*cache);
        rebuild = true;
    } else {
        cache->SetCachePath(store.GetFolder());
    }
    rebuild = rebuild || !cache->IsCurrent() || cache->GetChecksum() == 0 || cache->GetQuality() != quality ||
              cache->GetSourceTime() != sourceTime || cache->GetCheckedCacheFile().isEmpty();
    if (!rebuild && ReuseCachedBitmap(object, *cache, options))
        return;

    const QString cached = cache->GetFullPath().ToQString();
    if (!cached.isEmpty())
        QFile::remove(cached);
    QDir().mkpath(store.GetFolder().ToQString());
    cache->Reset();
    CString drawn;
    WriteResourcePicture(object, &drawn);
    // Only a drawn picture is kept: the source's own file is copied anyway.
    CString file;
    const quint32 checksum = ChecksumOfGeneratedName(drawn);
    if (drawn.IsEmpty() || !checksum)
        return;
    if (!m_pExporter->GetOutputPath(drawn, file) || !QFile::exists(file.ToQString()) || cached.isEmpty() ||
        !QFile::copy(file.ToQString(), cached)) {
        store.Queue(bitmap, dynamic_cast<Spread*>(object->GetSpread()));
        return;
    }
    cache->SetChecksum(checksum);
    cache->SetQuality(quality);
    cache->SetSourceTime(sourceTime);
    cache->SetStatus(VorelGDI::CExportCacheData::StatusRendered);
    cache->SetCurrent(true);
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
        QDir().mkpath(QFileInfo(file.ToQString()).path());
        QFile::remove(file.ToQString());
        if (!QFile::copy(cached, file.ToQString()))
            return false;
        RecordImageFile(file, true);
    }
    const CString url = m_pExporter->MakeOutputRelative(webPath);
    WritePicture(object, options.format, 0, nullptr, &url);
    return true;
}
