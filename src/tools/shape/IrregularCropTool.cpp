/*
 * Edits the clip area of the selected object as a Bezier outline, with GetCurves reading it and
 * ApplyEdit writing it back as a crop command. Activate gives an uncropped picture its whole
 * outline and notes that in m_bCropIsDefault, which drags clear and double clicks consult. Drags
 * of the picture's body go to a pan gesture, the others to BezierEditTool. The feather edit is
 * reloaded after each drag.
 */
#include "tools/shape/IrregularCropTool.h"

#include <QCursor>

#include "app/ToolManager.h"
#include "app/view/DornelView.h"
#include "commands/shapes/CropCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "tools/gestures/crop/IrregularCropPanGesture.h"
#include "tools/shape/ShapeToolSupport.h"

IMPLEMENT_DYNCREATE(IrregularCropTool, BezierEditTool)

namespace {
constexpr UINT kToolbar[] = {34109, 34108, 0,     34110, 0,     34107, CropFeatherControl::kId, 0, 34123, 34127, 0,
                             34133, 34130, 34132, 34134, 34131, 0,     34126, 34125};
constexpr UINT kStatusCropped = 2967;
constexpr UINT kStatusDefault = 2966;
constexpr UINT kStatusHandle = 2965;
constexpr LONG kHintSelectionChanged = 7;
} // namespace

IrregularCropTool::IrregularCropTool()
{
    GetMessageMap().OnUpdate(CropFeatherControl::kId, [](CCmdUI* ui) { ui->Enable(TRUE); });
}

IrregularCropTool::~IrregularCropTool() = default;

DrawObject* IrregularCropTool::GetPicture() const
{
    DrawObject* single = GetSingleSelectedObject();
    return single && single->CanCrop() ? single : nullptr;
}

void IrregularCropTool::GetDefaultOutline(DrawObject& object, V2DPolyCurve& curves)
{
    curves.DeleteAll();
    object.GetOutlineCurves(curves);
    // An object without outline curves falls back to its base box as one rectangle, so there is
    // still a curve to edit.
    if (curves.GetCount() > 0)
        return;
    V2DCurve box;
    box.AddRect(CRect(object.GetBaseBBox(true)));
    curves.AddCurve(box);
}

bool IrregularCropTool::GetCurves(V2DPolyCurve& out)
{
    // Emptied first, so a false result leaves no curves from an earlier call.
    out.DeleteAll();
    DrawObject* object = GetSingleSelectedObject();
    if (!object || !object->HasClipArea())
        return false;
    out = object->GetClipArea();
    return true;
}

void IrregularCropTool::ApplyEdit(int kind, V2DPolyCurve& curves)
{
    if (Selection* selection = GetSelection()) {
        Kernel::CPtr<SelectionCmd> command(new CropCmd(kind, curves, 0));
        command->Execute(selection, true);
    }
}

void IrregularCropTool::Activate()
{
    DrawObject* picture = GetPicture();
    if (picture && !picture->HasClipArea()) {
        // The whole outline, to be edited; no step until the user edits it.
        V2DPolyCurve outline;
        GetDefaultOutline(*picture, outline);
        // This has to come before the base class is activated: until the object has a clip area,
        // GetCurves returns false and there is no outline to edit.
        picture->SetClipArea(outline, false);
        picture->InvalidateBounds(DrawObject::InvalidateDelay);
        m_bCropIsDefault = true;
    }
    BezierEditTool::Activate();
    // Without a picture that can be cropped the tool gives way, but only once its own activation
    // is complete.
    if (!picture)
        ShapeToolSupport::HandToViewsOwnTool(*this, GetDornelView());
}

void IrregularCropTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    BezierEditTool::OnUpdate(sender, hint, hintObject);
    DornelView* view = GetDornelView();
    DrawObject* single = GetSingleSelectedObject();
    // A newly selected object without a crop needs the default outline that Activate sets up, so
    // the tool is activated again. This is done only while it is the view's current tool; an
    // object with a crop is left as it is.
    if (hint == kHintSelectionChanged && view && view->GetCurrentTool() == this && single && !single->HasClipArea())
        view->ActivateCurrentTool(true, true);
}

bool IrregularCropTool::GetCursor(QCursor& cursor)
{
    const int state = GetDragState();
    DrawObject* object = GetSingleSelectedObject();
    if (state == StateSelectedBounds || (state == StateHeldMove && object && object->CanCrop())) {
        cursor = CXTPCursorManager::LoadCursorW(kPanCursor);
        return true;
    }
    return BezierEditTool::GetCursor(cursor);
}

bool IrregularCropTool::GetStatusText(CString& text)
{
    DrawObject* picture = GetPicture();
    const int state = GetDragState();
    UINT id = 0;
    // A crop changed by the user gives 2967 and one made by the tool 2966. With neither a crop nor
    // the flag the id stays 0, and the base class supplies the text.
    if (picture && IsPanState(state))
        id = picture->HasClipArea() && !m_bCropIsDefault ? kStatusCropped : m_bCropIsDefault ? kStatusDefault : 0;
    else if (picture && state == StateResizeHandle)
        id = kStatusHandle;
    if (!id)
        return BezierEditTool::GetStatusText(text);
    CString description;
    GetSelectionStatus(description);
    text.Format(LoadResString(id), description);
    return true;
}

void IrregularCropTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}

bool IrregularCropTool::CreateContextControl(ContextControlCreate* record)
{
    if (!record || record->id != CropFeatherControl::kId)
        return BezierEditTool::CreateContextControl(record);
    // The view and selection are looked up when a value is typed, not when the edit is made, so
    // the value goes to what is selected then and is dropped if either is null.
    m_feather.Create(*record, [this](double points) {
        Selection* selection = GetSelection();
        if (DornelView* view = GetDornelView(); view && selection)
            CropFeatherControl::Apply(*view, *selection, points);
    });
    return true;
}

void IrregularCropTool::OnContextControlCreated(ContextControlCreate* record)
{
    // SetUp needs the edit that CreateContextControl made, so the range and value are set here and
    // not there.
    BezierEditTool::OnContextControlCreated(record);
    if (record && record->id == CropFeatherControl::kId)
        m_feather.SetUp(GetSingleSelectedObject());
}

void IrregularCropTool::OnDragStart(UINT flags)
{
    // A drag counts as the user's own edit, so a later double click resets the crop instead of
    // removing it.
    m_bCropIsDefault = false;
    if (IsPanState(GetDragState()) && GetPicture()) {
        m_pPanGesture = std::make_unique<IrregularCropPanGesture>(*this);
        m_pPanGesture->Start(flags);
        // MouseTool is called directly, past BezierEditTool, so that no node drag starts beside
        // the pan. OnDragEnd and Cancel skip the same class for a pan.
        MouseTool::OnDragStart(flags);
        return;
    }
    BezierEditTool::OnDragStart(flags);
}

void IrregularCropTool::OnDragMove(UINT flags)
{
    if (m_pPanGesture) {
        m_pPanGesture->Step(flags);
        return;
    }
    BezierEditTool::OnDragMove(flags);
}

void IrregularCropTool::OnDragEnd(UINT flags)
{
    // The gesture itself tells a pan from a node drag here, not the drag state. Moving it out
    // leaves the member empty for the next drag.
    if (std::unique_ptr<IrregularCropPanGesture> gesture = std::move(m_pPanGesture)) {
        gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
    } else {
        BezierEditTool::OnDragEnd(flags);
    }
    m_feather.Refresh(GetSingleSelectedObject());
}

void IrregularCropTool::Cancel()
{
    // The gesture leaves the member even when no drag is running; it is then destroyed without its
    // Cancel, and the base class takes over.
    if (std::unique_ptr<IrregularCropPanGesture> gesture = std::move(m_pPanGesture); gesture && IsDragging()) {
        MouseTool::Cancel();
        gesture->Cancel();
        SetDragState(StateNone);
        UpdateCursor();
        return;
    }
    BezierEditTool::Cancel();
}

void IrregularCropTool::OnDoubleClick(UINT flags, int x, int y)
{
    const int hit = GetHitKind();
    // The test relies on the order of the hit kinds: those from HitNode to HitStraightSegment
    // belong to the outline and are handled as node edits.
    if (hit >= HitNode && hit <= HitStraightSegment) {
        m_bCropIsDefault = false;
        BezierEditTool::OnDoubleClick(flags, x, y);
        return;
    }
    DrawObject* picture = GetPicture();
    Selection* selection = GetSelection();
    if (!picture || !selection || picture->IsCropToWrap())
        return;
    // Double clicks away from the outline alternate. After a user's edit the flag is false, so the
    // first one puts back the whole outline and sets it, and the next one comes in here and
    // removes the crop.
    if (m_bCropIsDefault) {
        // The crop the tool made goes again.
        Kernel::CPtr<SelectionCmd> command(new CropCmd(0, V2DPolyCurve(), 0));
        command->Execute(selection, true);
        // Cleared before the tool is activated again, because Activate sets the flag anew when it
        // finds the picture uncropped.
        m_bCropIsDefault = false;
        if (DornelView* view = GetDornelView())
            view->ActivateCurrentTool(true, true);
        return;
    }
    V2DPolyCurve outline;
    GetDefaultOutline(*picture, outline);
    m_bCropIsDefault = true;
    Kernel::CPtr<SelectionCmd> command(new CropCmd(0, outline, 0));
    command->Execute(selection, true);
}

void IrregularCropTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    BezierEditTool::DrawTransients(surface, invalidate);
    // The outline being edited, dotted, over the engine's nodes.
    V2DPolyCurve curves;
    // An object without a clip area makes GetCurves return false, and no dotted outline is drawn
    // or invalidated.
    if (DrawObject* object = GetSingleSelectedObject(); object && GetCurves(curves))
        ShapeToolSupport::DrawDottedOutline(surface, GetDornelView(), *object, curves, invalidate);
}
