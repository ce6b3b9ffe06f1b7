#pragma once

#include <vector>

#include "commands/shapes/CurveFrameCmd.h"
#include "commands/shapes/PolyCurveCmd.h"
#include "document/IDornelDocListener.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"

// The hint codes a document broadcast, in order.
class ViewHintRecorder : public IDornelDocListener
{
public:
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { m_Hints.push_back(hint); }
    std::vector<LONG> m_Hints;
};

// The curve hooks on the single object's clip area, the way the wrap and
// crop commands keep their curves somewhere other than an outline.
class ClipCurveCmd : public PolyCurveCmd
{
public:
    ClipCurveCmd(int kind, const V2DPolyCurve& curve) : PolyCurveCmd(kind, curve) {}

    V2DPolyCurve* GetCurve(Selection* selection) override
    {
        DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
        return object ? new V2DPolyCurve(object->GetClipArea()) : nullptr;
    }

    void SetCurve(Selection* selection, const V2DPolyCurve* curve) override
    {
        DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
        if (!object || !curve)
            return;
        object->SetClipArea(*curve, false);
        object->InvalidateBounds(DrawObject::InvalidateDelay);
    }
};

// Like a shaped frame: setting the outline re-bases it to its box, moving
// the object by the box's corner.
class RebasingFrameCmd : public CurveFrameCmd
{
public:
    RebasingFrameCmd(int kind, const V2DPolyCurve& curve) : CurveFrameCmd(kind, curve) {}

    V2DPolyCurve* GetCurve(Selection* selection) override
    {
        DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
        return object ? new V2DPolyCurve(object->GetClipArea()) : nullptr;
    }

    void SetCurve(Selection* selection, const V2DPolyCurve* curve) override
    {
        DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
        if (!object || !curve)
            return;
        V2DPolyCurve outline = *curve;
        const CRect box = outline.GetBBox();
        outline.Transform(V2DLtTranslate(-box.left, -box.top));
        object->SetClipArea(outline, false);
        object->SetTransform(V2DLtTranslate(box.left, box.top) + object->GetTransform());
        object->InvalidateBounds(DrawObject::InvalidateDelay);
    }
};

inline V2DPolyCurve RectCurves(int left, int top, int right, int bottom)
{
    V2DCurve curve;
    curve.AddRect(RECT{left, top, right, bottom});
    V2DPolyCurve curves;
    curves.AddCurve(curve);
    return curves;
}
