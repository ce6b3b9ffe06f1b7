#pragma once

#include "tools/gestures/RestoringGesture.h"

class V2DLtGeneral;
class V2DPolyCurve;

// A drag of the object's body under a node editor of one of its outlines
// (its crop or its wrap outline): the object moves by the drag while the
// outline keeps its place on the page, in one step that hides the object
// for the change and shows it again.
class OutlinePanGesture : public RestoringGesture
{
public:
    using RestoringGesture::RestoringGesture;

protected:
    void Apply(bool preview) override;
    // The outline's curves; false when there is none to pan.
    virtual bool TakeCurves(V2DPolyCurve& curves) = 0;
    // The command that keeps the outline in place while the object moves.
    virtual SelectionCmd* MakeOutlineCommand(const V2DPolyCurve& curves, const V2DLtGeneral& move) = 0;
    virtual UINT GetDescriptionId() const = 0;
};
