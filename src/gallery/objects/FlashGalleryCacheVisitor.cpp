/*
 * Collects paths while a visitor walks the document's objects. Both visit methods pass their
 * candidates to AddExisting, which drops empty paths and those that are not files at that moment,
 * and both return SkipChildren. The list grows in visiting order and is read afterwards through
 * GetPaths.
 */
#include "gallery/objects/FlashGalleryCacheVisitor.h"

#include <QFileInfo>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"

void FlashGalleryCacheVisitor::AddExisting(const CString& path)
{
    if (!path.IsEmpty() && QFileInfo(path.ToQString()).isFile())
        m_paths.push_back(path);
}

int FlashGalleryCacheVisitor::VisitVideoObject(VideoObject* video)
{
    // A video object of neither gallery type, or a null one, fails both casts and adds nothing.
    if (auto* slides = dynamic_cast<FlashSlideGalleryObject*>(video)) {
        AddExisting(slides->GetGalleryObject()->GetCacheFile());
        AddExisting(slides->GetParamFilePath());
    } else if (auto* photo = dynamic_cast<FlashPhotoGalleryObject*>(video)) {
        AddExisting(photo->GetGalleryObject()->GetCacheFile());
    }
    return SkipChildren;
}

int FlashGalleryCacheVisitor::VisitPhotoGalleryObject(PhotoGalleryObject* gallery)
{
    if (gallery && gallery->GetImageSet())
        AddExisting(gallery->GetImageSet()->GetCacheFile());
    return SkipChildren;
}
