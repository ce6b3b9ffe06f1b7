/*
 * Compares the sizes noted before an edit with the set's present ones, so that a change to the
 * thumbnails alone does not remake the main pictures.
 */
#include "gallery/objects/GallerySizes.h"

#include "gallery/objects/CGalleryObject.h"

GallerySizes GallerySizes::Of(const CGalleryObject& set)
{
    return GallerySizes{set.GetEffectiveImageSize(), set.GetThumbSize(), set.GetThumbAspect()};
}

bool RegenerateChangedImages(CGalleryObject& set, const GallerySizes& before, bool wait)
{
    const GallerySizes after = GallerySizes::Of(set);
    const bool main = after.MainDiffers(before);
    const bool thumbs = after.ThumbsDiffer(before);
    set.RegenerateImages(main, thumbs, wait);
    return main || thumbs;
}
