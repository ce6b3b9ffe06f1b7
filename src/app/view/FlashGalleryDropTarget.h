#pragma once

#include "app/view/MediaBarDropTarget.h"

// Picture galleries take dropped pictures; the galleries need the Flash
// player, which is not available here, so none is ever found.
class FlashGalleryDropTarget : public MediaBarDropTarget
{
public:
    bool CanDrop(DrawObject* object, int screenX, int screenY) override;
    void Drop(DrawObject* object, CAlbumImage& image, int screenX, int screenY) override;
};
