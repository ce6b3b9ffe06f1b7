#pragma once

#include "app/view/MediaBarDropTarget.h"

// A picture dropped on a table would fill the cell under the pointer; the
// cell-format command it needs is not here yet, so tables take nothing
// and the picture is placed as for any other object.
class TableDropTarget : public MediaBarDropTarget
{
public:
    bool CanDrop(DrawObject* object, int screenX, int screenY) override;
    void Drop(DrawObject* object, CAlbumImage& image, int screenX, int screenY) override;
    // A cell shows no highlight.
    void ShowFeedback(DrawObject* object, int screenX, int screenY, bool on) override;
};
