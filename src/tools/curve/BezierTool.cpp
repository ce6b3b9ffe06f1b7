/*
 * Draws new curves by passing most input to the curve engine, with the pointer tool kept mainly
 * for what happens outside kEngineState. HitTestAt writes the drag state on a hit and on a miss,
 * and the press, drag, cursor and feedback methods depend on it. Unlike BezierEditTool, it ignores
 * the engine's answers once a drag is under way, so a drag in that state does not turn into moving
 * an object. The creation mode is read from the settings in the constructor and written back in
 * the destructor.
 */
#include "tools/curve/BezierTool.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "model/DrawObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "settings/AppAttributesMgr.h"
#include "tools/curve/CurrentLayerCheck.h"
#include "tools/curve/FillMenuItems.h"

IMPLEMENT_DYNCREATE(BezierTool, SelectTool)

const char16_t* const BezierTool::kCreationModeKey = u"PolyCurve Tool Creation Mode";

namespace {

enum : UINT
{
    kCreateBezier = 34120,
    kCreateLine = 34121,
    kCreateSmart = 34122,
    kCloseCurve = 34124,
    kBreakCurve = 34128,
    kAddHorizontalGuide = 34985,
    kAddVerticalGuide = 34986,
    kApplyToLine = 34399,
};

constexpr int kDoubleClickState = 10;

constexpr UINT kToolbar[] = {34124, 34128, 0, 34121, 34120, 34122, 0,     34796, 34797,
                             0,     34794, 0, 34795, 0,     34793, 34799, 34798};

} // namespace

BezierTool::BezierTool()
{
    SetAllNodesFlag(false);
    SetShowSelectedControls(false);
    SetControlsHittable(true);
    SetDrawingMode(true);
    // The default is set before the settings are read, so it holds when there are no settings.
    int type = CreateSmart;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(kCreationModeKey), type);
    // A stored value outside the known modes falls back to CreateSmart. The test relies on
    // CreateLine being the lowest mode and CreateSmart the highest, so a new mode has to fit
    // between them or the bounds have to change.
    if (type < CreateLine || type > CreateSmart)
        type = CreateSmart;
    SetCreationType(type);
    RegisterPenCommands();
}

BezierTool::~BezierTool()
{
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(kCreationModeKey), GetCreationType());
}

void BezierTool::RegisterPenCommands()
{
    // The condition is tested again when the command runs, so one that arrives without a fresh
    // update of its button does nothing if the curve cannot be closed. Breaking a curve follows
    // the same pattern.
    GetMessageMap().OnCommand(kCloseCurve, [this] {
        if (CanClose())
            CloseCurves();
    });
    GetMessageMap().OnUpdate(kCloseCurve, [this](CCmdUI* ui) { ui->Enable(CanClose()); });
    GetMessageMap().OnCommand(kBreakCurve, [this] {
        if (CanBreak())
            BreakCurve();
    });
    GetMessageMap().OnUpdate(kBreakCurve, [this](CCmdUI* ui) { ui->Enable(CanBreak()); });
    const std::pair<UINT, int> types[] = {{kCreateLine, CreateLine}, {kCreateBezier, CreateBezier},
                                          {kCreateSmart, CreateSmart}};
    for (const auto& [id, type] : types) {
        // The handlers run long after the loop has ended, so they capture a copy of the mode. It
        // is a plain variable because a structured binding cannot be captured before C++20.
        const int value = type;
        GetMessageMap().OnCommand(id, [this, value] { SetCreationType(value); });
        GetMessageMap().OnUpdate(id, [this, value](CCmdUI* ui) {
            ui->Enable(IsDrawing());
            // The check compares with the current mode, so one of the three buttons is marked at a
            // time.
            ui->SetCheck(GetCreationType() == value);
        });
    }
    // Guides are not added while drawing.
    GetMessageMap().OnCommand(kAddHorizontalGuide, [] {});
    GetMessageMap().OnCommand(kAddVerticalGuide, [] {});
}

// ---- Engine host ----

DrawObject* BezierTool::GetEditObject()
{
    return GetSingleSelectedObject();
}

void BezierTool::GetStatusPrefix(CString& text)
{
    text = GetSelectionPrefix();
}

bool BezierTool::GetCurves(V2DPolyCurve& out)
{
    const auto* curve = dynamic_cast<const PolyCurveObject*>(GetEditObject());
    if (!curve)
        return false;
    out = curve->GetPolyCurve();
    // The curves are assigned before they are counted, so false can come with out already
    // overwritten by an empty set. When the selection is not a single curve object, out is left
    // untouched.
    return out.GetCount() > 0;
}

bool BezierTool::TakeSplitCurves(V2DPolyCurve&)
{
    return true;
}

// ---- Framework ----

void BezierTool::Activate()
{
    Attach(this);
    SelectTool::Activate();
}

void BezierTool::Deactivate()
{
    SelectTool::Deactivate();
}

int BezierTool::HitTestAt(const CPoint& client, UINT)
{
    // The pointer tool's own hit test is not asked, so objects under the pointer are not offered
    // for selecting, moving or resizing.
    const int state = PolyCurveEditor::HitTest(client) != HitNothing ? kEngineState : StateNone;
    SetDragState(state);
    return state;
}

void BezierTool::OnPress(UINT flags, const CPoint& client)
{
    // The layer check comes before the engine sees the press, so a refusal leaves the curve and
    // the drag state as they were.
    if (!CheckCurrentLayerForDrawing(*this, flags, client))
        return;
    if (PolyCurveEditor::OnPress(flags, client)) {
        BeginDragInState(kEngineState, flags, client.x, client.y);
        return;
    }
    SelectTool::OnPress(flags, client);
}

void BezierTool::OnDragStart(UINT flags)
{
    if (GetDragState() == kEngineState) {
        // The result is not looked at: a drag in this state stays with the engine even if the
        // engine has nothing to do.
        PolyCurveEditor::BeginDrag();
        MouseTool::OnDragStart(flags);
        return;
    }
    SelectTool::OnDragStart(flags);
}

void BezierTool::OnDragMove(UINT flags)
{
    if (GetDragState() == kEngineState) {
        PolyCurveEditor::OnDrag();
        return;
    }
    SelectTool::OnDragMove(flags);
}

void BezierTool::OnDragEnd(UINT flags)
{
    if (GetDragState() == kEngineState) {
        PolyCurveEditor::EndDrag();
        return;
    }
    SelectTool::OnDragEnd(flags);
}

void BezierTool::OnDoubleClick(UINT flags, int x, int y)
{
    if (GetDragState() == kDoubleClickState) {
        SelectTool::OnDoubleClick(flags, x, y);
        return;
    }
    PolyCurveEditor::OnDoubleClick(flags, CPoint(x, y));
}

void BezierTool::SnapPoint(CPoint& paper)
{
    PolyCurveEditor::SnapPoint(paper);
}

void BezierTool::SnapStartPoint(CPoint& paper)
{
    // No state is tested here or in SnapMovePoint, so the engine's constraints hold for presses
    // that it did not take as well.
    ConstrainPressPoint(paper);
}

void BezierTool::SnapMovePoint(CPoint& paper)
{
    ConstrainDragPoint(paper);
}

void BezierTool::OnKeyDown(UINT key, UINT, UINT)
{
    // Keys the engine does not use end here and do not reach the pointer tool.
    PolyCurveEditor::OnKeyDown(key);
}

void BezierTool::OnKeyUp(UINT, UINT, UINT)
{
    // Clears the engine's record of the last key, so a released key no longer counts for later
    // actions.
    SetLastKey(0);
}

void BezierTool::Cancel()
{
    // The drag is dropped before the engine's own Cancel, while the engine still has the state
    // that the drag started from.
    if (IsDragging() && GetDragState() == kEngineState)
        CancelDrag();
    const int result = PolyCurveEditor::Cancel();
    if (result == -1) {
        SelectTool::GetSelectionToolClass();
        return;
    }
    // Any result other than -1 is the drag state to continue in, and the cursor is refreshed
    // because it depends on that state.
    SetDragState(result);
    UpdateCursor();
}

bool BezierTool::GetCursor(QCursor& cursor)
{
    if (GetDragState() == kEngineState) {
        const int id = GetCursorId();
        // An id of 0 gives the arrow, so over a handle the pointer tool's cursor is not used.
        cursor = id ? CXTPCursorManager::LoadCursorW(UINT(id)) : QCursor(Qt::ArrowCursor);
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

bool BezierTool::GetStatusText(CString& text)
{
    if (IsHandleHit())
        return PolyCurveEditor::GetStatusText(text);
    return SelectTool::GetStatusText(text);
}

void BezierTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (GetDragState() == kEngineState)
        PolyCurveEditor::DrawDragFeedback(surface);
}

void BezierTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // The result is ignored and MouseTool is called directly, so SelectTool's own transient
    // drawing is left out whether or not the engine drew anything.
    DrawFeedback(surface, invalidate);
    MouseTool::DrawTransients(surface, invalidate);
}

const CRuntimeClass* BezierTool::GetSelectionToolClass()
{
    // Offers no class in any state, whereas ArcTool gives the base tool's answer in its last step.
    return nullptr;
}

void BezierTool::AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill)
{
    if (!menu || !IsFillForCurveItems(fill))
        return;
    InsertCurveFillItemAtTop(*menu, 0);
    // Items go in at the top, so they end up in reverse order of the calls: this one stands above
    // the one added with id 0.
    InsertCurveFillItemAtTop(*menu, kApplyToLine);
}

void BezierTool::BuildContextToolbar()
{
    // Emptied first, so building the toolbar again does not double its controls.
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}
