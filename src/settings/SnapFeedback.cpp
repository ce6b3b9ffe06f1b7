/*
 * Works out which spread an alignment belongs to and which axis it lines up, falling back from the
 * selection to the object; LinesUp ends with the two points.
 */
#include "settings/SnapFeedback.h"

#include <cstdlib>

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"

namespace {

// Whether the record lines up along that axis: edges first, then points.
bool LinesUp(const SnapFeedback& guide, UINT edges, bool yAxis)
{
    // Edge bits of the selection settle the answer alone: with kLeft set, the y test is false
    // whatever the object's edge.
    if (guide.selection && guide.selectionEdges)
        return (guide.selectionEdges & edges) != 0;
    if (guide.object && guide.objectEdge)
        return (guide.objectEdge & edges) != 0;
    const int apart = yAxis ? guide.start.y - guide.end.y : guide.start.x - guide.end.x;
    return std::abs(apart) < 2;
}

} // namespace

Spread* SnapFeedback::GetSpread() const
{
    if (spread)
        return spread;
    // A selection without a first spread falls through to the object.
    if (selection)
        if (Spread* first = selection->GetFirstSpread())
            return first;
    if (object)
        return dynamic_cast<Spread*>(object->GetSpread());
    return nullptr;
}

bool SnapFeedback::IsHorizontal() const
{
    return LinesUp(*this, kYEdges, true);
}

bool SnapFeedback::IsVertical() const
{
    return LinesUp(*this, kXEdges, false);
}
