#pragma once

#include "model/text/pathtext/PathTextVBBox.h"

// Collects the area of a range of path text as PathTextVBBox does, and has
// each column drawn there once its area is complete.
class PathTextVBBoxDrawer : public PathTextVBBox
{
public:
    explicit PathTextVBBoxDrawer(bool erase, void* view = nullptr) : PathTextVBBox(view), erase(erase) {}

protected:
    void ColumnDone(Story::CColumn& column, const CRect& area) override;

    bool erase;
};
