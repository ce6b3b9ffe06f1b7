#pragma once

#include "app/view/MediaBarDropTarget.h"
#include "platform/mfc/CPoint.h"

class TableObject;

// A picture dropped on a table fills the cell under the pointer, as one
// step; a table shows no highlight.
class TableDropTarget : public MediaBarDropTarget
{
public:
    bool CanDrop(DrawObject* object, int screenX, int screenY) override;
    void Drop(DrawObject* object, CAlbumImage& image, int screenX, int screenY) override;
    void ShowFeedback(DrawObject* object, int screenX, int screenY, bool on) override;

    // The cell at the screen point, or (-1, -1) outside the table.
    CPoint CellAt(const TableObject& table, int screenX, int screenY) const;
};
