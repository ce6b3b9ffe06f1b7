#include "app/view/FlashGalleryDropTarget.h"

bool FlashGalleryDropTarget::CanDrop(DrawObject*, int, int)
{
    return false;
}

void FlashGalleryDropTarget::Drop(DrawObject*, CAlbumImage&, int, int) {}
