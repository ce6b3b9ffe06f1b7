#pragma once

// A drawable with a value other than the default in every attribute of its
// own that both stored forms carry, so that a round trip or a kept file
// covers each of them. The fixture document's kept files
// (tests/data/stored) hold an object set so: a change here is a change of
// those files.

#include <memory>
#include <utility>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/WrapOutline.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"

inline void GiveRichAttributes(DrawObject& object)
{
    object.SetLabel(u"R");
    object.SetTransform(V2DLtTranslate(20000, 500000));
    const VorelGDI::CFillSolid brush(0x0000FF);
    object.SetBrushFill(&brush);
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x00FF00));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFF0000));
    const VorelGDI::CFillLinear pen(pairs);
    object.SetPenFill(&pen);
    const VorelGDI::CTransparencyFlat brushTransparency(128);
    object.SetBrushTransparency(&brushTransparency);
    const VorelGDI::CTransparencyFlat penTransparency(40);
    object.SetPenTransparency(&penTransparency);
    const VorelGDI::CFillSolid extra(0x123456);
    object.SetExtraFill(&extra);
    const VorelGDI::CTransparencyFlat extraTransparency(7);
    object.SetExtraTransparency(&extraTransparency);
    const VorelGDI::CLineStyleSolid line(2250);
    object.SetLineStyle(&line);
    Border border;
    border.SetWidth(3000);
    object.SetBorder(&border);
    DrawObject decoration;
    decoration.SetLabel(u"Glow");
    object.SetFrontDecoration(&decoration);
    object.SetBackDecoration(&decoration);
    V2DCurve clip;
    clip.AddRect(RECT{0, 0, 100, 100});
    V2DPolyCurve clipArea;
    clipArea.AddCurve(clip);
    object.SetClipArea(clipArea, false);
    WrapOutline wrap;
    wrap.SetWrapStyle(1);
    wrap.SetWrapToSide(3);
    wrap.SetBorders(1, 2, 3, 4);
    object.SetCustomWrapOutline(wrap);
    object.SetAnchorName(u"top");
    object.SetAnchorInfo(new AnchorInfo(true, u"Top of page", false, false, CString()), true);
    object.SetIsMergeField(true);
    object.SetMergeField(u"Name");
    object.SetIsFrameObject(true);
    object.SetStretchToFit(true);
    object.SetFrameAlignment(2);
    object.SetOutlineApply(5);
    object.SetAttachedToBottom(true);
    object.SetPossStickiness(3);
    object.SetStickiness(1);
    object.SetRotationCentre(CPoint(10, 20));
    object.SetObjectID(u"obj7");
    object.SetWriteIds(1, 2, 3, 4);
    object.SetResolution(144);
}

// A new drawable of the kind, made from the arguments, so set.
template <typename Kind = DrawObject, typename... Arguments>
std::unique_ptr<Kind> RichDrawObject(Arguments&&... arguments)
{
    auto object = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
    GiveRichAttributes(*object);
    return object;
}
