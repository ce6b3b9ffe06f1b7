/*
 * Puts one fill on the lines of the selected objects. Do stores the selection, captures the line
 * state under it and then runs Redo, which sends each object found by ForEachTarget through Apply.
 * Undo computes nothing backwards but writes the captured state back, so the capture has to come
 * before the first change.
 */
#include "commands/objects/LineSelectionCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DLtGeneral.h"

IMPLEMENT_DYNAMIC(LineSelectionCmd, SelectionCmd)

namespace {
constexpr UINT IDS_LINE_COLOR = 1633;
constexpr LONG kHintPreviews = 39;
} // namespace

LineSelectionCmd::LineSelectionCmd(const VorelGDI::CFill* fill, const CRect& reference, bool applyToAll)
    : m_pFill(fill ? fill->Clone() : nullptr), m_rcReference(reference), m_bApplyToAll(applyToAll)
{
}

LineSelectionCmd::~LineSelectionCmd() = default;

CString LineSelectionCmd::GetDescription(int) const
{
    return LoadResString(IDS_LINE_COLOR);
}

void LineSelectionCmd::ForEachTarget(DrawObject& object, bool applyToAll,
                                     const std::function<void(DrawObject&)>& apply)
{
    // A group is passed on as a single object here; its members are not visited.
    if (applyToAll) {
        apply(object);
        return;
    }
    if (object.IsGroup()) {
        // Nested groups are entered to any depth, and the group itself is never passed to apply.
        for (Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling()) {
            if (auto* drawable = dynamic_cast<DrawObject*>(child))
                ForEachTarget(*drawable, applyToAll, apply);
        }
        return;
    }
    // A line shows only with both a fill and a style, so lacking either one leaves the object out.
    if (!object.GetEffectiveLineFill().IsNone() && !object.GetEffectiveLineStyle().IsNone())
        apply(object);
}

void LineSelectionCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    m_Saved.Capture(*GetSelection());
    Redo();
}

void LineSelectionCmd::Apply(DrawObject& object)
{
    if (!m_pFill)
        return;
    // The setter keeps its own copy.
    if (m_rcReference.IsRectEmpty()) {
        object.SetPenFill(m_pFill.get());
        return;
    }
    // Each object transforms a fresh clone, which keeps m_pFill in reference coordinates;
    // transforming it directly would add up over objects and redos.
    std::unique_ptr<VorelGDI::CFill> fill(m_pFill->Clone());
    // Maps the reference rectangle onto the object's box: with a reference of (0,0)-(100,50) and a
    // box of (200,200)-(400,300), the point (50,25) goes to (300,250).
    fill->Transform(V2DLtGeneral(object.GetBBox(true), m_rcReference));
    object.SetPenFill(fill.get());
}

void LineSelectionCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    for (int i = 0; i < stored->GetCount(); ++i)
        ForEachTarget(*stored->GetAt(i), m_bApplyToAll, [this](DrawObject& object) { Apply(object); });
    UpdateViews(kHintPreviews);
    UpdateViews(SelectionHint::AfterChange);
}

void LineSelectionCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_Saved.Restore(*stored);
    UpdateViews(kHintPreviews);
    UpdateViews(SelectionHint::AfterChange);
}
