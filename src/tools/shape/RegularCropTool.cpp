/*
 * Edits the clip area of the single selected object through resize, pan and zoom drags, a double
 * click and a feather edit. OnPress settles the drag state, OnDragStart turns that state into a
 * gesture object, and the later drag events go to that gesture until OnDragEnd or Cancel drops it.
 * Two outlines are held between events: the one a drag starts from, taken again whenever the
 * selection or crop changes here, and the one a double click set aside. Events that don't concern
 * a croppable object fall through to SelectTool.
 */
#include "tools/shape/RegularCropTool.h"

#include <QCursor>

#include <cmath>

#include "app/ToolManager.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/shapes/CropCmd.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DCurve.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "platform/ui/services/KeyState.h"
#include "tools/gestures/crop/CropPanGesture.h"
#include "tools/gestures/crop/CropResizeGesture.h"
#include "tools/gestures/crop/CropZoomGesture.h"
#include "tools/shape/CropFeatherControl.h"
#include "tools/shape/ShapeToolSupport.h"

IMPLEMENT_DYNCREATE(RegularCropTool, SelectTool)

namespace {

constexpr UINT kToolbar[] = {34109, 34108, 0, 34110, 0, 34107, RegularCropTool::kFeather};
constexpr UINT kStatusHandle = 2994;
constexpr UINT kStatusCropped = 2996;
constexpr UINT kStatusSaved = 2995;
constexpr LONG kHintSelectionChanged = 7;

} // namespace

RegularCropTool::RegularCropTool()
{
    GetMessageMap().OnUpdate(kFeather, [this](CCmdUI* ui) { ui->Enable(TRUE); });
}

RegularCropTool::~RegularCropTool() = default;

// Null for no selection, several objects or an object that can't be cropped, so callers need just
// this one test.
DrawObject* RegularCropTool::GetPicture() const
{
    DrawObject* single = GetSingleSelectedObject();
    return single && single->CanCrop() ? single : nullptr;
}

bool RegularCropTool::HasCrop()
{
    DrawObject* single = GetSingleSelectedObject();
    return single && single->HasClipArea();
}

void RegularCropTool::GetCropOutline(V2DPolyCurve& curves)
{
    // Cleared before the selection is looked at, so without a single object the caller gets an
    // empty outline and not its old contents.
    curves.DeleteAll();
    DrawObject* single = GetSingleSelectedObject();
    if (!single)
        return;
    if (single->HasClipArea()) {
        curves = single->GetClipArea();
        return;
    }
    // The picture's own box, without what its border and decorations add.
    V2DCurve box;
    box.AddRect(CRect(single->GetBaseBBox(true)));
    curves.AddCurve(box);
}

void RegularCropTool::SetCropDirectly(const V2DPolyCurve& curves)
{
    if (DrawObject* single = GetSingleSelectedObject())
        single->SetClipArea(curves, true);
}

void RegularCropTool::TakeCropOutline()
{
    GetCropOutline(m_cropOutline);
    m_cropBounds = m_cropOutline.GetBBox();
}

void RegularCropTool::Activate()
{
    // Goes straight to MouseTool, past any activation of SelectTool's own; Deactivate mirrors
    // this.
    MouseTool::Activate();
    DornelView* view = GetDornelView();
    if (!GetPicture()) {
        // Nothing here to crop.
        ShapeToolSupport::HandToViewsOwnTool(*this, view);
        return;
    }
    // A crop set aside belongs to the picture it came from, so a new activation starts without
    // one.
    m_savedCrop.DeleteAll();
    TakeCropOutline();
}

void RegularCropTool::Deactivate()
{
    MouseTool::Deactivate();
    m_savedCrop.DeleteAll();
    m_cropOutline.DeleteAll();
}

const CRuntimeClass* RegularCropTool::GetSelectionToolClass()
{
    // One selected object keeps the tool; the pointer tool's choice
    // otherwise.
    Selection* selection = GetSelection();
    if (selection && selection->GetCount() == 1)
        return nullptr;
    return SelectTool::GetSelectionToolClass();
}

void RegularCropTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    SelectTool::OnUpdate(sender, hint, hintObject);
    // The outline is a copy of the selected object's, so a change of selection makes it stale.
    // With nothing selected it becomes empty.
    if (hint == kHintSelectionChanged)
        TakeCropOutline();
}

bool RegularCropTool::GetCursor(QCursor& cursor)
{
    if (GetPicture()) {
        const int state = GetDragState();
        if (state == StateSelectedBounds || state == StatePan || state == StateZoom) {
            // GetAsyncKeyState sets the top bit while the key is down, which makes the result
            // negative. During a zoom drag the state alone decides, so letting go of Ctrl keeps
            // the zoom cursor.
            if (GetAsyncKeyState(VK_CONTROL) < 0 || state == StateZoom) {
                cursor = CXTPCursorManager::LoadCursorW(kZoomCursor);
                return true;
            }
            // An uncropped picture has nothing to pan behind, so it gets SelectTool's cursor.
            if (HasCrop()) {
                cursor = CXTPCursorManager::LoadCursorW(kPanCursor);
                return true;
            }
        } else if (state == StateResizeHandle) {
            cursor = CXTPCursorManager::LoadCursorW(kResizeCursor);
            return true;
        }
    }
    return SelectTool::GetCursor(cursor);
}

bool RegularCropTool::GetStatusText(CString& text)
{
    if (GetPicture()) {
        const int state = GetDragState();
        UINT id = 0;
        // The order matters: a present crop wins over a saved one, and the saved text shows only
        // when the picture is uncropped. An id left at 0 means SelectTool supplies the text.
        if (state == StateResizeHandle)
            id = kStatusHandle;
        else if (state == StateSelectedBounds && HasCrop())
            id = kStatusCropped;
        else if (state == StateSelectedBounds && m_savedCrop.GetCount() > 0)
            id = kStatusSaved;
        if (id) {
            CString description;
            GetSelectionStatus(description);
            text.Format(LoadResString(id), description);
            return true;
        }
    }
    return SelectTool::GetStatusText(text);
}

void RegularCropTool::OnPress(UINT flags, const CPoint& client)
{
    // Pan and zoom need an existing crop; without one the press is SelectTool's. The state chosen
    // here is what OnDragStart later reads to pick the gesture, so Ctrl counts at the moment of
    // the press.
    if (GetDragState() == StateSelectedBounds && GetPicture() && HasCrop()) {
        BeginDragInState((flags & ViewInput::MK_CONTROL) ? StateZoom : StatePan, flags, client.x, client.y);
        return;
    }
    SelectTool::OnPress(flags, client);
}

void RegularCropTool::OnDragStart(UINT flags)
{
    // A removed crop is only put back by the very next double click.
    m_savedCrop.DeleteAll();
    const int state = GetDragState();
    // Resizing asks only for a croppable picture, not for a crop, so dragging a handle can start
    // from the uncropped box that GetCropOutline gives.
    if (IsCropState(state) && GetPicture()) {
        if (state == StatePan)
            m_pCropGesture = std::make_unique<CropPanGesture>(*this);
        else if (state == StateZoom)
            m_pCropGesture = std::make_unique<CropZoomGesture>(*this);
        else
            m_pCropGesture = std::make_unique<CropResizeGesture>(*this);
        m_pCropGesture->Start(flags);
        // MouseTool is called directly because SelectTool would start its own handling of the same
        // drag.
        MouseTool::OnDragStart(flags);
        return;
    }
    SelectTool::OnDragStart(flags);
}

void RegularCropTool::OnDragMove(UINT flags)
{
    // The gesture's presence, not the drag state, routes the moves, so a drag begun by SelectTool
    // also stays with SelectTool.
    if (m_pCropGesture) {
        m_pCropGesture->Step(flags);
        return;
    }
    SelectTool::OnDragMove(flags);
}

void RegularCropTool::OnDragEnd(UINT flags)
{
    // Moved out of the member first, so the member is already null while Finish runs and the
    // gesture is destroyed when this statement ends.
    if (std::unique_ptr<CropGesture> gesture = std::move(m_pCropGesture)) {
        gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
    } else {
        SelectTool::OnDragEnd(flags);
    }
    // Runs after both kinds of drag, so the edit shows the selected object's value as the drag
    // left it.
    RefreshFeather();
}

void RegularCropTool::Cancel()
{
    // The member is emptied even when no drag is running; in that case the gesture is just
    // destroyed and SelectTool cancels. In a running drag, MouseTool ends its part before the
    // gesture cancels.
    if (std::unique_ptr<CropGesture> gesture = std::move(m_pCropGesture); gesture && IsDragging()) {
        MouseTool::Cancel();
        gesture->Cancel();
        SetDragState(StateNone);
        UpdateCursor();
        return;
    }
    SelectTool::Cancel();
}

void RegularCropTool::OnDoubleClick(UINT flags, int x, int y)
{
    DrawObject* picture = GetPicture();
    Selection* selection = GetSelection();
    if (!picture || !selection) {
        SelectTool::OnDoubleClick(flags, x, y);
        return;
    }
    // With neither a crop nor a saved one there is nothing to exchange, and no command is made.
    if (!picture->HasClipArea() && m_savedCrop.GetCount() == 0)
        return;
    // The crop and the one kept aside change places.
    const V2DPolyCurve was = picture->HasClipArea() ? picture->GetClipArea() : V2DPolyCurve();
    // The old crop has to be copied before this runs, because the command changes the clip area.
    // With crop A and nothing saved, the first double click applies an empty outline and saves A;
    // the second applies A and saves an empty outline.
    Kernel::CPtr<SelectionCmd> command(new CropCmd(0, m_savedCrop, 0));
    command->Execute(selection, true);
    m_savedCrop = was;
    // Without this the next drag would start from the outline before the exchange.
    TakeCropOutline();
}

// ---- Feather ----

void RegularCropTool::BuildContextToolbar()
{
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}

bool RegularCropTool::CreateContextControl(ContextControlCreate* record)
{
    // Every id but the Feather one is left to SelectTool.
    if (!record || record->id != kFeather)
        return SelectTool::CreateContextControl(record);
    m_feather.Create(*record, [this](double points) { OnFeatherTyped(points); });
    return true;
}

void RegularCropTool::OnContextControlCreated(ContextControlCreate* record)
{
    SelectTool::OnContextControlCreated(record);
    if (record && record->id == kFeather)
        m_feather.SetUp(GetSingleSelectedObject());
}

void RegularCropTool::RefreshFeather()
{
    m_feather.Refresh(GetSingleSelectedObject());
}

void RegularCropTool::OnFeatherTyped(double points)
{
    Selection* selection = GetSelection();
    if (DornelView* view = GetDornelView(); view && selection)
        CropFeatherControl::Apply(*view, *selection, points);
}
