#include "gallery/objects/WriteGalleryExportFiles.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GalleryBitmaps.h"
#include "platform/common/AtomicReplace.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/JpegCompression.h"
#include "platform/gdi/bitmaps/SubsampledDecode.h"

using VorelGDI::CLtBitmap;

namespace {

constexpr int kThumbCompression = 10;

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    CSize source = image.GetOriginalSize();
    if (source == CSize()) {
        const QSize size = QImageReader(path).size();
        if (size.isValid())
            source = CSize(size.width(), size.height());
    }
    const int level = source == CSize() ? 0 : GallerySubsampleLevel(box.cx, box.cy, source.cx, source.cy);
    QSize full;
    const Kernel::CPtr<CLtBitmap> decoded = VorelGDI::SubsampledDecode::Load(bytes, level, &full);
    if (!decoded)
        return nullptr;
    if (image.GetOriginalSize() == CSize())
        image.SetOriginalSize(CSize(full.width(), full.height()));
    return FitGalleryBitmap(decoded.get(), box.cx, box.cy, true);
}

bool WriteGalleryExportFiles(CGalleryObject& set, CGalleryImage& image)
{
    const bool noName = image.HasNoExportName();
    const int flags = image.GetRegenFlags();
    const bool picture = noName || (flags & CGalleryImage::kRegenerateExport);
    const bool thumb = noName || (flags & CGalleryImage::kRegenerateThumb);
    if (!picture && !thumb)
        return true;
    const CSize thumbSize = set.GetThumbSize();
    const CSize loadSize = picture ? set.GetEffectiveImageSize() : thumbSize;
    const Kernel::CPtr<CLtBitmap> loaded = LoadGalleryBitmap(image, loadSize);
    if (!loaded)
        return false;
    const CString folder = set.GetExportPath();
    if (noName) {
        const CString name = MakeGalleryExportName(*loaded, folder);
        if (name.IsEmpty())
            return false;
        image.SetExportName(name);
    }
    const QDir dir(folder.ToQString());
    if (picture) {
        QImage pixels = loaded->GetOpaqueImage();
        image.ApplyAdjustments(pixels);
        if (!SaveJpeg(pixels, 101 - set.GetImageQuality(),
                      dir.filePath(image.GetExportFileName().ToQString())))
            return false;
        image.SetExportSize(CSize(pixels.width(), pixels.height()));
        image.RecordExportTime(folder, false);
    }
    if (thumb) {
        Kernel::CPtr<CLtBitmap> small =
            loadSize == thumbSize
                ? loaded
                : FitGalleryBitmap(loaded.get(), thumbSize.cx, thumbSize.cy, set.GetThumbAspect());
        if (!small)
            return false;
        QImage pixels = small->GetOpaqueImage();
        // Made from the pixels before adjustment, so it is adjusted itself.
        image.ApplyAdjustments(pixels);
        if (!SaveJpeg(pixels, kThumbCompression, dir.filePath(image.GetThumbFileName().ToQString())))
            return false;
        image.SetThumbExportSize(CSize(pixels.width(), pixels.height()));
        image.RecordExportTime(folder, true);
    }
    return true;
}
