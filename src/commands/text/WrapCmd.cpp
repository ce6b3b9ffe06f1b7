/*
 * Edits the wrap outline of the single selected object. Node edits run through PolyCurveCmd's Redo
 * and Undo, with FollowCrop afterwards to bring a crop that follows the wrap into line. Panning
 * the curve takes its own path, RedoPan and UndoPan, which tracks its state in m_bPanned instead
 * of IsApplied.
 */
#include "commands/text/WrapCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DPolyCurve.h"

IMPLEMENT_DYNAMIC(WrapCmd, PolyCurveCmd)

namespace {
constexpr UINT IDS_PAN_CURVE_NODES = 1685;
} // namespace

WrapCmd::WrapCmd(int kind, const V2DPolyCurve& curve) : PolyCurveCmd(kind, curve)
{
}

// Only RedoPan uses the matrix, and it does nothing if the matrix cannot be inverted.
WrapCmd::WrapCmd(int kind, const V2DPolyCurve& curve, const V2DLtGeneral& matrix)
    : PolyCurveCmd(kind, curve), m_Matrix(matrix)
{
}

WrapCmd::~WrapCmd() = default;

CString WrapCmd::GetDescription(int maxLength) const
{
    if (GetEditKind() == PanCurve)
        return LoadResString(IDS_PAN_CURVE_NODES);
    return PolyCurveCmd::GetDescription(maxLength);
}

V2DPolyCurve* WrapCmd::GetCurve(Selection* selection)
{
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    // An object that wraps no text has no curve to edit; swapping an empty
    // curve in would be refused, so Undo could not put it back.
    if (!object || !object->GetWrapOutline().GetOutline().HasPoints())
        return nullptr;
    // This is a new copy, so changes to it reach the object only through SetCurve.
    return new V2DPolyCurve(object->GetWrapOutline().GetOutline());
}

void WrapCmd::SetCurve(Selection* selection, const V2DPolyCurve* curve)
{
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (!object || !curve || !curve->HasPoints())
        return;
    WrapOutline outline = object->GetWrapOutline();
    outline.SetOutline(*curve);
    // The flag travels with the curve, so that swapping back gives the
    // object a computed outline again when it had one.
    const bool wasCustom = object->IsCustomWrapOutline();
    // With a computed outline and m_bCurveCustom true, the first call leaves the object custom and
    // the member false; the next call reverses both.
    object->SetWrapOutline(outline, m_bCurveCustom);
    m_bCurveCustom = wasCustom;
    object->InvalidateBounds(DrawObject::InvalidateDelay);
}

// Pass false when the caller already sends the hints around its own change, as RedoPan does.
void WrapCmd::FollowCrop(bool sendHints)
{
    DrawObject* object = GetSingleObject();
    if (!object || !object->IsCropToWrap())
        return;
    if (sendHints)
        UpdateViews(SelectionHint::BeforeChange);
    object->SetClipArea(object->GetWrapOutline().GetOutline(), true);
    object->InvalidateBounds(DrawObject::InvalidateDelay);
    if (sendHints)
        UpdateViews(SelectionHint::AfterChange);
}

void WrapCmd::Redo()
{
    if (GetEditKind() == PanCurve) {
        RedoPan();
        return;
    }
    if (IsApplied())
        return;
    PolyCurveCmd::Redo();
    // Asked again because the base class may not have applied the edit, and the crop must then
    // stay as it is.
    if (IsApplied())
        FollowCrop(true);
}

void WrapCmd::Undo()
{
    if (GetEditKind() == PanCurve) {
        UndoPan();
        return;
    }
    if (!IsApplied())
        return;
    PolyCurveCmd::Undo();
    if (!IsApplied())
        FollowCrop(true);
}

void WrapCmd::RedoPan()
{
    Selection* stored = GetSelection();
    DrawObject* object = GetSingleObject();
    const V2DPolyCurve* curve = GetStoredCurve();
    // These checks and the matrix test come before any change, so a refused pan leaves object and
    // command untouched.
    if (!stored || !object || !curve || m_bPanned || !object->GetWrapOutline().GetOutline().HasPoints())
        return;
    const V2DLtGeneral world = object->GetWorldTransform();
    if (!world.IsInvertible() || !m_Matrix.IsInvertible())
        return;
    // The state is captured before the outline changes, and afresh on each redo, since UndoPan
    // restores from it.
    m_Positions.Clear();
    m_Positions.CaptureSelection(*stored, true);
    m_bWasCustom = object->IsCustomWrapOutline();
    m_bClipWasFromWrap = object->IsClipFromWrap();
    // The stored curve in page space, taken back through the move, and into
    // the object's space again.
    V2DPolyCurve moved = *curve;
    // The transforms apply from left to right. With the object at x 100 and a move of 10, the
    // curve point 5 becomes 105, then 95, then -5.
    moved.Transform(world + m_Matrix.GetInverse() + world.GetInverse());
    UpdateViews(SelectionHint::BeforeChange);
    m_bPanned = true;
    // Must be set before SetCurve, which marks the outline with this flag and then stores the
    // object's former flag in it.
    m_bCurveCustom = true;
    SetCurve(stored, &moved);
    FollowCrop(false);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void WrapCmd::UndoPan()
{
    DrawObject* object = GetSingleObject();
    if (!object || !m_bPanned)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_Positions.RestoreAll(false);
    // The outline is set to itself just to put its custom flag back; the clip area below is
    // treated likewise.
    object->SetWrapOutline(object->GetWrapOutline(), m_bWasCustom);
    object->SetClipArea(object->GetClipArea(), m_bClipWasFromWrap);
    // Clearing this lets RedoPan run again.
    m_bPanned = false;
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}
