#pragma once

#include "app/view/MediaBarDropTarget.h"

// A warped object takes what its warped content takes, through the other
// handlers of its owner's list.
class WarpDropTarget : public MediaBarDropTarget
{
public:
    bool CanDrop(DrawObject* object, int screenX, int screenY) override;
    void Drop(DrawObject* object, CAlbumImage& image, int screenX, int screenY) override;

private:
    // The first other handler that takes the warped content, or null.
    MediaBarDropTarget* FindContentTarget(DrawObject* object, int screenX, int screenY, DrawObject*& content);
};
