#include "gallery/objects/CacheGalleryImage.h"

#include <QFile>
#include <QImageReader>

#include "gallery/albums/CImageTagList.h"
#include "gallery/albums/ReadImageMetadata.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/caches/GalleryIconPlaceholders.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GalleryBitmaps.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/JpegCompression.h"
#include "platform/gdi/bitmaps/SubsampledDecode.h"

namespace {

// The icons' JPEG compression.
constexpr int kIconCompression = 10;

} // namespace

bool CacheGalleryImage(CGalleryObject& set, CGalleryImage& image)
{
    GalleryCacheContainer* cache = set.GetCache();
    if (!cache)
        return false;
    const int side = GalleryIconPlaceholders::kSide;
    const CString path = image.GetFileName();
    QFile file(path.ToQString());
    Kernel::CPtr<VorelGDI::CLtBitmap> picture;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        QSize full = QImageReader(path.ToQString()).size();
        const int level = full.isValid() ? GallerySubsampleLevel(side, side, full.width(), full.height()) : 0;
        picture = VorelGDI::SubsampledDecode::Load(bytes, level, &full);
        if (picture && image.GetOriginalSize() == CSize())
            image.SetOriginalSize(CSize(full.width(), full.height()));
    }
    const Kernel::CPtr<VorelGDI::CLtBitmap> icon = FitGalleryBitmap(picture.get(), side, side, true);
    QByteArray jpeg;
    if (!icon || !VorelGDI::JpegCompression::SaveToMemory(*icon, kIconCompression, jpeg)) {
        set.OnImageCached(image, CGalleryImage::kLoadFailed, nullptr);
        return true;
    }
    CImageTagList tags;
    ReadImageMetadata(path, tags);
    const std::uint32_t number = cache->WriteRecord(jpeg, &tags);
    if (number == 0)
        return false;
    set.OnImageCached(image, number, &tags);
    return true;
}
