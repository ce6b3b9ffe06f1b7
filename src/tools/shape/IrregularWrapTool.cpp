/*
 * Adapts the node-by-node curve editor to the selected object's text-wrap outline: GetCurves
 * supplies the outline and ApplyEdit sends each changed version back as a command on the
 * selection. Activation first makes sure the object has an outline of its own to edit, or leaves
 * for the view's own tool when there is no wrap. A drag begun in StateSelectedBounds goes to the
 * gesture in m_pPanGesture, which takes the move, end and cancel calls ahead of the node editor
 * while it is set.
 */
#include "tools/shape/IrregularWrapTool.h"

#include <QCursor>

#include "app/ToolManager.h"
#include "app/view/DornelView.h"
#include "commands/text/WrapCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/WrapOutline.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/gestures/WrapPanGesture.h"
#include "tools/shape/ShapeToolSupport.h"

IMPLEMENT_DYNCREATE(IrregularWrapTool, BezierEditTool)

namespace {
constexpr UINT kToolbar[] = {34969, 0, 34123, 34127, 0, 34133, 34130, 34132, 34134, 34131, 0, 34126, 34125};
constexpr LONG kHintSelectionChanged = 7;
} // namespace

IrregularWrapTool::IrregularWrapTool() = default;

IrregularWrapTool::~IrregularWrapTool() = default;

// Only a custom outline is offered, so without the conversion in Activate a computed one yields
// false. An outline with no curves also yields false, though out has then already been
// overwritten.
bool IrregularWrapTool::GetCurves(V2DPolyCurve& out)
{
    DrawObject* object = GetSingleSelectedObject();
    if (!object || !object->IsCustomWrapOutline())
        return false;
    out = object->GetWrapOutline().GetOutline();
    return out.GetCount() > 0;
}

void IrregularWrapTool::ApplyEdit(int kind, V2DPolyCurve& curves)
{
    Selection* selection = GetSelection();
    if (!selection || curves.GetCount() == 0)
        return;
    Kernel::CPtr<SelectionCmd> command(new WrapCmd(kind, curves));
    command->Execute(selection, true);
}

// True means control has gone to another tool and the caller must stop. A missing object or view
// gives false, and this tool stays.
bool IrregularWrapTool::HandBackWithoutWrap()
{
    DrawObject* object = GetSingleSelectedObject();
    DornelView* view = GetDornelView();
    if (!object || !view || object->GetWrapOutline().GetWrapStyle() != 0)
        return false;
    ShapeToolSupport::HandToViewsOwnTool(*this, view);
    return true;
}

void IrregularWrapTool::Activate()
{
    if (HandBackWithoutWrap())
        return;
    // A computed outline becomes the object's own, to be edited from here on.
    if (DrawObject* object = GetSingleSelectedObject(); object && !object->IsCustomWrapOutline()) {
        // Recalculating comes first, so that the outline stored as the object's own is a fresh
        // one.
        object->RecalcWrapOutline();
        object->SetWrapOutline(object->GetWrapOutline(), true);
    }
    BezierEditTool::Activate();
}

void IrregularWrapTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    BezierEditTool::OnUpdate(sender, hint, hintObject);
    DornelView* view = GetDornelView();
    // The check on the current tool keeps an inactive instance from switching tools when the
    // selection changes.
    if (hint == kHintSelectionChanged && view && view->GetCurrentTool() == this)
        HandBackWithoutWrap();
}

bool IrregularWrapTool::GetCursor(QCursor& cursor)
{
    DrawObject* object = GetSingleSelectedObject();
    if (GetDragState() == StateSelectedBounds && object && object->CanCrop()) {
        cursor = CXTPCursorManager::LoadCursorW(kPanCursor);
        return true;
    }
    return BezierEditTool::GetCursor(cursor);
}

void IrregularWrapTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}

void IrregularWrapTool::OnDragStart(UINT flags)
{
    if (GetDragState() == StateSelectedBounds && GetSingleSelectedObject()) {
        m_pPanGesture = std::make_unique<WrapPanGesture>(*this);
        m_pPanGesture->Start(flags);
        MouseTool::OnDragStart(flags);
        return;
    }
    BezierEditTool::OnDragStart(flags);
}

void IrregularWrapTool::OnDragMove(UINT flags)
{
    if (m_pPanGesture) {
        m_pPanGesture->Step(flags);
        return;
    }
    BezierEditTool::OnDragMove(flags);
}

void IrregularWrapTool::OnDragEnd(UINT flags)
{
    // Moving the pointer out empties the member before Finish runs, and the gesture is destroyed
    // when this block ends.
    if (std::unique_ptr<WrapPanGesture> gesture = std::move(m_pPanGesture)) {
        gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
        return;
    }
    BezierEditTool::OnDragEnd(flags);
}

void IrregularWrapTool::Cancel()
{
    // A gesture that exists without a drag in progress is simply dropped, and the base class does
    // the cancelling.
    if (std::unique_ptr<WrapPanGesture> gesture = std::move(m_pPanGesture); gesture && IsDragging()) {
        MouseTool::Cancel();
        gesture->Cancel();
        SetDragState(StateNone);
        UpdateCursor();
        return;
    }
    BezierEditTool::Cancel();
}

void IrregularWrapTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    BezierEditTool::DrawTransients(surface, invalidate);
    // The outline being edited, dotted, over the engine's nodes.
    V2DPolyCurve curves;
    if (DrawObject* object = GetSingleSelectedObject(); object && GetCurves(curves))
        ShapeToolSupport::DrawDottedOutline(surface, GetDornelView(), *object, curves, invalidate);
}
