/*
 * Carries out edits of a text on a path, either to the path itself or to the start, end or
 * vertical adjust of the text on one sub-curve. The edit kind picks the route: kinds outside 10 to
 * 18 go to PolyCurveCmd, which can work on the path through GetCurve and SetCurve, while 14 to 16
 * go through SwapValue. The other kinds in that range change nothing here.
 */
#include "commands/PathTextEditCmd.h"

#include <algorithm>

#include "commands/SelectionHints.h"
#include "model/Selection.h"
#include "model/text/PathTextCurve.h"
#include "model/text/PathTextLayout.h"
#include "model/text/PathTextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DPolyCurve.h"

IMPLEMENT_DYNAMIC(PathTextEditCmd, PolyCurveCmd)

namespace {
constexpr UINT kMoveStartDescription = 1691;
constexpr UINT kMoveEndDescription = 1690;
constexpr UINT kAdjustVerticalDescription = 1692;
} // namespace

PathTextEditCmd::PathTextEditCmd(int kind, const V2DPolyCurve& curve, int curveIndex)
    : PolyCurveCmd(kind, curve), m_nCurveIndex(curveIndex)
{
}

PathTextEditCmd::PathTextEditCmd(int kind, int curveIndex, double value)
    : PolyCurveCmd(kind), m_nCurveIndex(curveIndex), m_dValue(value)
{
}

PathTextEditCmd::~PathTextEditCmd() = default;

CString PathTextEditCmd::GetDescription(int maxLength) const
{
    UINT id = 0;
    switch (GetEditKind()) {
    case MoveTextStart:
        id = kMoveStartDescription;
        break;
    case MoveTextEnd:
        id = kMoveEndDescription;
        break;
    case AdjustTextVertical:
        id = kAdjustVerticalDescription;
        break;
    default:
        break;
    }
    CString text = id ? LoadResString(id) : PolyCurveCmd::GetDescription(maxLength);
    // Menu texts carry an access key.
    const int amp = text.Find(u'&');
    // Only the first ampersand goes, so "Move &Start" reads "Move Start".
    if (amp >= 0)
        text.Delete(amp, 1);
    return text;
}

PathTextObject* PathTextEditCmd::GetSelectedPathText() const
{
    return dynamic_cast<PathTextObject*>(GetSingleObject());
}

V2DPolyCurve* PathTextEditCmd::GetCurve(Selection* selection)
{
    auto* object = dynamic_cast<PathTextObject*>(selection ? selection->GetSingleObject() : nullptr);
    // The result is a new heap copy, so changing it leaves the object alone until SetCurve puts it
    // back. Anything but a single path text gives null.
    return object ? new V2DPolyCurve(*object->GetPath()) : nullptr;
}

void PathTextEditCmd::SetCurve(Selection* selection, const V2DPolyCurve* curve)
{
    auto* object = dynamic_cast<PathTextObject*>(selection ? selection->GetSingleObject() : nullptr);
    // Each text run knows its sub-curve by index: only a path of as many
    // sub-curves keeps them meaning the same.
    if (!object || !curve || curve->GetCount() != object->GetPath()->GetCount())
        return;
    object->SetPath(*curve);
}

void PathTextEditCmd::Do(Selection* selection)
{
    if (!IsPathTextKind(GetEditKind())) {
        PolyCurveCmd::Do(selection);
        return;
    }
    if (selection)
        SetSelection(*selection);
    Redo();
}

void PathTextEditCmd::Redo()
{
    const int kind = GetEditKind();
    // Kinds 10 to 13, 17 and 18 match neither branch, so Redo does nothing for them.
    if (kind >= MoveTextStart && kind <= AdjustTextVertical)
        SwapValue();
    else if (!IsPathTextKind(kind))
        PolyCurveCmd::Redo();
}

void PathTextEditCmd::Undo()
{
    // A value edit is its own inverse, so running the exchange again takes it back.
    if (!IsPathTextKind(GetEditKind()))
        PolyCurveCmd::Undo();
    else
        Redo();
}

void PathTextEditCmd::SwapValue()
{
    PathTextObject* object = GetSelectedPathText();
    if (!object)
        return;
    // The curve may be null. The value is still exchanged by index then, and only the composing
    // steps are left out.
    PathTextCurve* curve = object->FindCurve(m_nCurveIndex);
    // This must come before the old value is read and the new one set, or both would work from
    // stale lines.
    if (GetEditKind() == AdjustTextVertical && curve) {
        // The lift follows the cap height of freshly composed lines.
        curve->UncomposeText();
        curve->ComposeText(true);
    }
    UpdateViews(SelectionHint::BeforeChange);
    double old = 0.0;
    switch (GetEditKind()) {
    case MoveTextStart:
        old = object->GetCurveStart(m_nCurveIndex);
        object->SetCurveStart(m_nCurveIndex, m_dValue);
        break;
    case MoveTextEnd:
        old = object->GetCurveEnd(m_nCurveIndex);
        object->SetCurveEnd(m_nCurveIndex, m_dValue);
        break;
    // Redo lets only kinds 14 to 16 in, so the default case is AdjustTextVertical.
    default:
        old = object->GetCurveVerticalAdjust(m_nCurveIndex);
        object->SetCurveVerticalAdjust(m_nCurveIndex, m_dValue);
        break;
    }
    // With 5 stored and a curve start of 2, the curve gets 5 and 2 is kept. The next call sets 2
    // and keeps 5 again.
    m_dValue = old;
    // The flow box is brought up to date before composing, so that the text is laid out with the
    // new value.
    if (curve) {
        curve->UpdateFlowBox();
        curve->ComposeText(true);
    }
    object->InvalidateCurves(DrawObject::InvalidateDelay, m_nCurveIndex, false);
    UpdateViews(SelectionHint::AfterChange);
}
