#pragma once

#include "app/view/MediaBarDropTarget.h"

// Photo galleries take a dropped picture as their next image: an edited
// copy of the gallery with the picture added replaces it, one undo step.
class FlashGalleryDropTarget : public MediaBarDropTarget
{
public:
    bool CanDrop(DrawObject* object, int screenX, int screenY) override;
    void Drop(DrawObject* object, CAlbumImage& image, int screenX, int screenY) override;
};
