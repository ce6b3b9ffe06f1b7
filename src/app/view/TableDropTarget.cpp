#include "app/view/TableDropTarget.h"

bool TableDropTarget::CanDrop(DrawObject*, int, int)
{
    return false;
}

void TableDropTarget::Drop(DrawObject*, CAlbumImage&, int, int) {}

void TableDropTarget::ShowFeedback(DrawObject*, int, int, bool) {}
