#pragma once

#include "app/view/MediaBarDropTarget.h"

// A picture dropped on a picture frame replaces the frame's picture.
class PictureFrameDropTarget : public MediaBarDropTarget
{
public:
    bool CanDrop(DrawObject* object, int screenX, int screenY) override;
    void Drop(DrawObject* object, CAlbumImage& image, int screenX, int screenY) override;
};
