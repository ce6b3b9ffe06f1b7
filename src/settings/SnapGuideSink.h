#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/Types.h"

class DrawObject;
class Selection;
class Spread;

// Where the snapper reports the alignments it made during a drag (the
// view's current tool, when it is a mouse tool).
class SnapGuideSink
{
public:
    virtual ~SnapGuideSink() = default;
    virtual void AddSelectionToObjectGuide(Selection* selection, UINT selectionEdge, DrawObject* object,
                                           UINT objectEdge, UINT distance) = 0;
    virtual void AddSelectionToPointGuide(Selection* selection, UINT selectionEdge, const CPoint& point,
                                          UINT distance) = 0;
    virtual void AddPointToObjectGuide(const CPoint& point, DrawObject* object, UINT objectEdge,
                                       UINT distance) = 0;
    virtual void AddPointToPointGuide(const CPoint& start, const CPoint& end, Spread* spread,
                                      UINT distance) = 0;
    // A search begins: the guides of the last one go (force: even when
    // none was drawn).
    virtual void ClearGuides(bool force) = 0;
};
