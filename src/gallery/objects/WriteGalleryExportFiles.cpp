/*
 * Makes the two JPEG files of a gallery image's export, the picture and its thumbnail, from one
 * decode of the source file. The work passes through a GalleryExportJob in three steps: loading
 * decides which files are due and decodes the source, naming takes an export name from the loaded
 * pixels, and writing makes the picture and then the thumbnail from the same bitmap.
 * WriteGalleryExportFiles runs the steps in that order, and a caller that runs them itself must
 * keep it, as both file paths depend on the name. Size and file time go into the image after its
 * file is written.
 */
#include "gallery/objects/WriteGalleryExportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <mutex>

#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GalleryBitmaps.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/JpegCompression.h"
#include "platform/gdi/bitmaps/SubsampledDecode.h"

using VorelGDI::CLtBitmap;

namespace {

// Thumbnails take this fixed compression; the set's quality applies to the exported picture alone.
constexpr int kThumbCompression = 10;

// The JPEG is built whole in memory first, so a failed encoding never reaches the file at the
// path.
bool SaveJpeg(const QImage& image, int compression, const QString& path)
{
    QByteArray jpeg;
    return VorelGDI::JpegCompression::SaveToMemory(image, compression, jpeg) &&
           AtomicReplace::Write(path, jpeg);
}

} // namespace

Kernel::CPtr<CLtBitmap> LoadGalleryBitmap(CGalleryImage& image, const CSize& box)
{
    const QString path = image.GetFileName().ToQString();
    // Photo CD files are not read.
    if (QFileInfo(path).suffix().compare(QStringLiteral("pcd"), Qt::CaseInsensitive) == 0)
        return nullptr;
    // One gallery picture decodes at a time in the program: the publishing,
    // the load and the preview work share the decoders' memory.
    static std::mutex galleryBitmapLock;
    // Held until the function returns, so the file's bytes, the decoded bitmap and the fitted copy
    // of only one picture are in work at a time.
    std::lock_guard<std::mutex> hold(galleryBitmapLock);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    CSize source = image.GetOriginalSize();
    if (source == CSize()) {
        // Without a stored size the reader supplies one. If it cannot, source stays zero and level
        // 0 is asked for, since no reduction can be worked out.
        const QSize size = QImageReader(path).size();
        if (size.isValid())
            source = CSize(size.width(), size.height());
    }
    const int level = source == CSize() ? 0 : GallerySubsampleLevel(box.cx, box.cy, source.cx, source.cy);
    QSize full;
    const Kernel::CPtr<CLtBitmap> decoded = VorelGDI::SubsampledDecode::Load(bytes, level, &full);
    if (!decoded)
        return nullptr;
    // The size kept is the full one the decoder reports, not that of the decoded bitmap, which may
    // be reduced. A size already stored is left alone.
    if (image.GetOriginalSize() == CSize())
        image.SetOriginalSize(CSize(full.width(), full.height()));
    return FitGalleryBitmap(decoded.get(), box.cx, box.cy, true);
}

bool WriteGalleryExportPicture(CGalleryObject& set, CGalleryImage& image, const CLtBitmap& loaded)
{
    // Adjustments go to this image and not to the loaded bitmap, which the thumbnail is still to
    // be made from.
    QImage pixels = loaded.GetOpaqueImage();
    image.ApplyAdjustments(pixels);
    const CString folder = set.GetExportPath();
    // Quality is turned round into compression: quality 100 gives 1, quality 80 gives 21.
    if (!SaveJpeg(pixels, 101 - set.GetImageQuality(),
                  QDir(folder.ToQString()).filePath(image.GetExportFileName().ToQString())))
        return false;
    // Reached only after the write, so a failed save leaves the image's earlier size and time as
    // they were.
    image.SetExportSize(CSize(pixels.width(), pixels.height()));
    image.RecordExportTime(folder, false);
    return true;
}

bool WriteGalleryThumbnail(CGalleryObject& set, CGalleryImage& image, const CLtBitmap& loaded)
{
    const CSize size = set.GetThumbSize();
    const Kernel::CPtr<CLtBitmap> small = FitGalleryBitmap(&loaded, size.cx, size.cy, set.GetThumbAspect());
    if (!small)
        return false;
    // Made from the pixels before adjustment, so it is adjusted itself.
    QImage pixels = small->GetOpaqueImage();
    image.ApplyAdjustments(pixels);
    const CString folder = set.GetExportPath();
    if (!SaveJpeg(pixels, kThumbCompression,
                  QDir(folder.ToQString()).filePath(image.GetThumbFileName().ToQString())))
        return false;
    image.SetThumbExportSize(CSize(pixels.width(), pixels.height()));
    image.RecordExportTime(folder, true);
    return true;
}

// Decodes at the larger need: with the picture due the box is the set's image size and the
// thumbnail is later fitted from that bitmap; with only the thumbnail due the box is the thumbnail
// size.
bool LoadGalleryExport(CGalleryObject& set, CGalleryImage& image, GalleryExportJob& job)
{
    // An image without an export name has no files yet under a name, so both are due whatever its
    // flags say.
    const bool noName = image.HasNoExportName();
    const int flags = image.GetRegenFlags();
    job.picture = noName || (flags & CGalleryImage::kRegenerateExport);
    job.thumb = noName || (flags & CGalleryImage::kRegenerateThumb);
    // A job may be used again. Null together with a true result is how callers learn that nothing
    // is due.
    job.loaded = nullptr;
    if (!job.picture && !job.thumb)
        return true;
    job.loaded = LoadGalleryBitmap(image, job.picture ? set.GetImageSize() : set.GetThumbSize());
    return bool(job.loaded);
}

// Reads job.loaded without a test: an image with no name makes both files due, so a load that
// succeeded has left a bitmap.
bool NameGalleryExport(CGalleryObject& set, CGalleryImage& image, const GalleryExportJob& job)
{
    if (!image.HasNoExportName())
        return true;
    const CString name = MakeGalleryExportName(*job.loaded, set.GetExportPath());
    // Without a name there is no path to write to, so the export stops before any file is touched.
    if (name.IsEmpty())
        return false;
    image.SetExportName(name);
    return true;
}

// When the picture fails the thumbnail is not tried. When only the thumbnail fails the result is
// false too, but the new picture and its recorded size and time stay.
bool WriteGalleryExport(CGalleryObject& set, CGalleryImage& image, const GalleryExportJob& job)
{
    if (job.picture && !WriteGalleryExportPicture(set, image, *job.loaded))
        return false;
    return !job.thumb || WriteGalleryThumbnail(set, image, *job.loaded);
}

bool WriteGalleryExportFiles(CGalleryObject& set, CGalleryImage& image)
{
    GalleryExportJob job;
    if (!LoadGalleryExport(set, image, job))
        return false;
    // A successful load without a bitmap means that both files are up to date, which counts as
    // success.
    return !job.loaded || (NameGalleryExport(set, image, job) && WriteGalleryExport(set, image, job));
}
