/*
 * Gives a run of path text its layout and hands each redraw request to a visitor that works on the
 * curved area. A column or a range of positions goes in, and a visitor made for that one call does
 * the walking. Holding the owner and reading properties stay with the artistic text layout
 * underneath.
 */
#include "model/text/pathtext/PathTextLayout.h"

#include "model/text/pathtext/PathTextFieldExpander.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/pathtext/PathTextVBBox.h"
#include "model/text/pathtext/PathTextVBBoxDrawer.h"

IMPLEMENT_SERIAL(PathTextLayout, ArtTextLayout, VERSIONABLE_SCHEMA | 10)

PathTextLayout::PathTextLayout() : PathTextLayout(nullptr) {}

PathTextLayout::PathTextLayout(PathTextObject* owner) : ArtTextLayout(owner)
{
    // Paragraphs run on round a closed path.
    SetFieldExpander(Kernel::CPtr<Story::CFieldExpander>(new PathTextFieldExpander));
}

PathTextObject* PathTextLayout::GetOwner() const
{
    // Plain artistic text can take this layout as its own (a file may say
    // so); it is no owner here.
    return dynamic_cast<PathTextObject*>(ArtTextLayout::GetOwner());
}

void PathTextLayout::SetOwner(PathTextObject* owner)
{
    ArtTextLayout::SetOwner(owner);
}

// The two numbers and the rectangle describe the straight column, so they go unused; without a
// column the call does nothing.
void PathTextLayout::InvalidateColumnArea(void* view, int, int, Story::CColumn* column, const CRect&)
{
    if (column)
        PathTextVBBox(view).VisitColumn(*column);
}

void PathTextLayout::InvalidateRange(const Story::CLayPos& from, const Story::CLayPos& to)
{
    PathTextVBBox().VisitRange(from, to);
}

void PathTextLayout::DrawRange(const Story::CLayPos& from, const Story::CLayPos& to, bool erase)
{
    PathTextVBBoxDrawer(erase).VisitRange(from, to);
}

bool PathTextLayout::SetProperties(IClassProperty* node)
{
    return ArtTextLayout::SetProperties(node);
}

const CRuntimeClass* PathTextLayout::GetOwnerClass() const
{
    return RUNTIME_CLASS(PathTextObject);
}
