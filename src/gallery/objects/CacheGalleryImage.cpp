/*
 * Makes the cached icon of one gallery picture and reports the outcome through the set's
 * OnImageCached. CacheGalleryImage loads the picture and passes it to WriteGalleryIconRecord,
 * which fits, compresses and stores it, and can also start from a picture already in memory. A
 * picture that fails to load, fit or compress still returns true, because the image has been dealt
 * with by marking it as failed.
 */
#include "gallery/objects/CacheGalleryImage.h"

#include "gallery/albums/CImageTagList.h"
#include "gallery/albums/ReadImageMetadata.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/caches/GalleryIconPlaceholders.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GalleryBitmaps.h"
#include "gallery/objects/WriteGalleryExportFiles.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/JpegCompression.h"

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
    const Kernel::CPtr<VorelGDI::CLtBitmap> picture = LoadGalleryBitmap(image, CSize(side, side));
    if (!picture) {
        set.OnImageCached(image, CGalleryImage::kLoadFailed, nullptr);
        return true;
    }
    return WriteGalleryIconRecord(set, image, *picture);
}

bool WriteGalleryIconRecord(CGalleryObject& set, CGalleryImage& image, const VorelGDI::CLtBitmap& picture)
{
    GalleryCacheContainer* cache = set.GetCache();
    const int side = GalleryIconPlaceholders::kSide;
    const Kernel::CPtr<VorelGDI::CLtBitmap> icon = FitGalleryBitmap(&picture, side, side, true);
    QByteArray jpeg;
    if (!cache || !icon || !VorelGDI::JpegCompression::SaveToMemory(*icon, kIconCompression, jpeg)) {
        set.OnImageCached(image, CGalleryImage::kLoadFailed, nullptr);
        return true;
    }
    // The metadata comes from the image's own file, as the bitmap passed in is only used for the
    // icon.
    CImageTagList tags;
    ReadImageMetadata(image.GetFileName(), tags);
    const std::uint32_t number = cache->WriteRecord(jpeg, &tags);
    // Record number 0 means that nothing was written. The image is then not reported to the set at
    // all, neither as cached nor as failed.
    if (number == 0)
        return false;
    set.OnImageCached(image, number, &tags);
    return true;
}
