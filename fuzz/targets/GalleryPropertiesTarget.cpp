// A gallery's image set, one of its images, an album slot, a JavaScript
// gallery drawable or one of the two Flash galleries in the property form,
// or a JavaScript gallery in the older program's archive form (its schema
// the first byte divided by 7, modulo 4), by the first byte (modulo 7). What is accepted is copied and
// stored in both kinds of pass (all values, defaults left out); a stored
// set reads back to the same images. Every folder the set makes stays
// below a cache root of the input's own, which goes with it.

#include "FuzzSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "document/gallery/CacheFolder.h"
#include "gallery/objects/CGalleryAlbumData.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/mfc/CArchive.h"

namespace {

QByteArray Written(IPropHandler& object, bool writesAll)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    write.GetRoot()->PutObject(object.GetRuntimeClassName(), &object);
    return VCPropertyXml::Write(*write.GetRoot());
}

bool Inside(const QString& root, const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical.startsWith(QFileInfo(root).canonicalFilePath() + u'/');
}

void UseSet(CGalleryObject& set, const QString& root)
{
    if (!Inside(root, set.GetExportPath().ToQString()) || !Inside(root, set.GetCacheFile().ToQString()))
        __builtin_trap();
    set.CountUsedAlbums();
    set.GetImagesInOrder();
    const std::unique_ptr<CGalleryObject> copy(set.Clone());
    for (const bool writesAll : {false, true}) {
        const auto again = Fuzz::TakeFromProperties<CGalleryObject>(Written(set, writesAll));
        if (!again || again->GetImageCount() != set.GetImageCount())
            __builtin_trap();
        for (int i = 0; i < set.GetImageCount(); ++i)
            if (again->GetImage(i)->GetCaption() != set.GetImage(i)->GetCaption())
                __builtin_trap();
    }
}

// The style always matches the type's family, and both read back.
void UseGallery(PhotoGalleryObject& gallery)
{
    const bool slideshow = PhotoGalleryObject::IsSlideshowType(gallery.GetGalleryType());
    if (slideshow != (dynamic_cast<PhotoGallery_Standard*>(gallery.GetStyle()) != nullptr))
        __builtin_trap();
    gallery.GetStyle()->BuildPreviewHtml(gallery, true, false);
    if (auto* standard = dynamic_cast<PhotoGallery_Standard*>(gallery.GetStyle())) {
        standard->GetMaxThumbSize();
        standard->GetMaxThumbSpace();
        standard->FitThumbs(0);
    }
    const std::unique_ptr<DrawObject> copy(gallery.Clone());
    for (const bool writesAll : {false, true}) {
        const auto again = Fuzz::TakeFromProperties<PhotoGalleryObject>(Written(gallery, writesAll));
        if (!again || again->GetGalleryType() != gallery.GetGalleryType())
            __builtin_trap();
    }
}

// Whatever names a Flash gallery read, its files lie in its export folder,
// and it reads back.
template <typename Gallery> void UseFlashGallery(Gallery& gallery, const QString& root)
{
    UseSet(*gallery.GetGalleryObject(), root);
    for (const CString& path : {gallery.GetPlayerPath(), gallery.GetParamFilePath()})
        if (!path.IsEmpty() && QFileInfo::exists(path.ToQString()) && !Inside(root, path.ToQString()))
            __builtin_trap();
    const std::unique_ptr<DrawObject> copy(gallery.Clone());
    for (const bool writesAll : {false, true})
        if (!Fuzz::TakeFromProperties<Gallery>(Written(gallery, writesAll)))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    if (size == 0)
        return 0;
    QTemporaryDir dir;
    const QString root = dir.filePath("cache");
    QDir().mkpath(root);
    CacheFolder::SetRoot(CString(root));
    const QByteArray xml(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 7) {
    case 0:
        if (auto set = Fuzz::TakeFromProperties<CGalleryObject>(xml))
            UseSet(*set, root);
        break;
    case 1:
        if (auto image = Fuzz::TakeFromProperties<CGalleryImage>(xml)) {
            const CGalleryImage copy(*image);
            Written(*image, false);
            Written(*image, true);
        }
        break;
    case 3:
        if (auto gallery = Fuzz::TakeFromProperties<PhotoGalleryObject>(xml))
            UseGallery(*gallery);
        break;
    case 6: {
        // What the older archive gives is a gallery of today.
        const UINT schema = UINT(data[0] / 7 % 4);
        PhotoGalleryObject gallery;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(xml, [&](CArchive& ar) {
                    ar.SetObjectSchema(schema);
                    gallery.Serialize(ar);
                });
            }))
            UseGallery(gallery);
        break;
    }
    case 4:
        if (auto gallery = Fuzz::TakeFromProperties<FlashPhotoGalleryObject>(xml))
            UseFlashGallery(*gallery, root);
        break;
    case 5:
        if (auto gallery = Fuzz::TakeFromProperties<FlashSlideGalleryObject>(xml))
            UseFlashGallery(*gallery, root);
        break;
    default:
        if (auto album = Fuzz::TakeFromProperties<CGalleryAlbumData>(xml)) {
            const CGalleryAlbumData copy(*album);
            Fuzz::StoreProperties(*album);
        }
        break;
    }
    CacheFolder::SetRoot(CString());
    return 0;
}
