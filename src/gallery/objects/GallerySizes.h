#pragma once

#include "platform/mfc/CPoint.h"

class CGalleryObject;

// The sizes an image set's exported files are made at, taken before and
// after an edit to tell which files the edit makes stale.
struct GallerySizes
{
    CSize image;
    CSize thumb;
    bool thumbAspect = false;

    static GallerySizes Of(const CGalleryObject& set);

    // The exported pictures differ in size.
    bool MainDiffers(const GallerySizes& other) const { return image != other.image; }
    // The thumbnails differ in size or in whether they keep their shape.
    bool ThumbsDiffer(const GallerySizes& other) const
    {
        return thumb != other.thumb || thumbAspect != other.thumbAspect;
    }
};

// Regenerates the set's files that differ between the two sizes; answers
// whether anything was queued.
bool RegenerateChangedImages(CGalleryObject& set, const GallerySizes& before, bool wait);
