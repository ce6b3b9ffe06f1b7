/*
 * Adds draggable parameter handles to frame text editing while one shaped text frame is selected.
 * HitTestAt looks for a handle under the pointer and, on a hit, stores its index and sets the
 * handle drag state. The cursor, status text, press, drag and feedback methods branch on that
 * state and otherwise pass the call to FrameEditTool, so the hit test has to come before the
 * press. OnDragStart builds the gesture that carries the drag to its finish or cancel. Outside a
 * drag, the parameter target is rebuilt from the current selection at each use, so a selection
 * change leaves no stale one.
 */
#include "tools/shape/QSTextTool.h"

#include <QCursor>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/objects/EditObjectCmd.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/gestures/ParameterHandleGesture.h"
#include "tools/shape/ShapeParameterTarget.h"
#include "tools/shape/ShapeToolSupport.h"

IMPLEMENT_DYNCREATE(QSTextTool, FrameEditTool)

namespace {
constexpr UINT kEditShapedFrame = 2258;
// The format takes two strings in this order: the shape's name, then the hint of the dragged
// parameter.
constexpr UINT kHandleStatus = 2993;
constexpr int kBottomSide = 3;
} // namespace

QSTextTool::QSTextTool()
{
    GetMessageMap().OnCommand(kLockGeometry, [this] { ToggleLockGeometry(); });
    GetMessageMap().OnUpdate(kLockGeometry, [this](CCmdUI* ui) {
        // The command stays enabled without a shaped frame; the toggle itself returns early then,
        // and the check mark falls to 0.
        ui->Enable(TRUE);
        ShapedFrame* frame = GetShapedFrame();
        ui->SetCheck(frame && frame->GetShape() && frame->GetShape()->GetLockRadii() ? 1 : 0);
    });
}

QSTextTool::~QSTextTool() = default;

ShapedFrame* QSTextTool::GetShapedFrame() const
{
    // The cast passes null through, so callers need a single null test for no object and for an
    // object of another kind.
    return dynamic_cast<ShapedFrame*>(GetSingleSelectedObject());
}

std::unique_ptr<ShapeParameterTarget> QSTextTool::GetTarget() const
{
    return ShapeParameterTarget::For(GetShapedFrame());
}

int QSTextTool::PixelSize() const
{
    return ShapeToolSupport::PixelSize(GetDornelView());
}

CRect QSTextTool::GetHandleRect(int index, bool hitSize) const
{
    const std::unique_ptr<ShapeParameterTarget> target = GetTarget();
    return target ? target->GetHandleRect(index, PixelSize(), hitSize) : CRect();
}

int QSTextTool::GetButtonGap()
{
    // Adds 12 pixels for each track on the bottom side: a base gap of 10 with two such tracks
    // gives 34.
    int gap = FrameEditTool::GetButtonGap();
    if (const std::unique_ptr<ShapeParameterTarget> target = GetTarget())
        for (int i = 0; i < target->GetParamCount(); ++i)
            if (target->GetParam(i).GetTrackSide() == kBottomSide)
                gap += kBottomTrackGap;
    return gap;
}

bool QSTextTool::GetCursor(QCursor& cursor)
{
    if (GetDragState() == kHandleState) {
        cursor = CXTPCursorManager::LoadCursorW(kCursor);
        return true;
    }
    return FrameEditTool::GetCursor(cursor);
}

bool QSTextTool::GetStatusText(CString& text)
{
    const std::unique_ptr<ShapeParameterTarget> target = GetTarget();
    // The drag state alone does not prove that a shaped frame is still selected, so the target is
    // tested too.
    if (GetDragState() == kHandleState && target) {
        CString hint;
        target->GetShape().GetHint(m_nDraggedParam, hint);
        text.Format(LoadResString(kHandleStatus), target->GetShape().GetName(), hint);
        return true;
    }
    return FrameEditTool::GetStatusText(text);
}

void QSTextTool::Cancel()
{
    if (IsDragging()) {
        if (GetDragState() == kHandleState && m_pHandleGesture && GetShapedFrame()) {
            // The gesture leaves the member before the drag is cancelled, so a call back into this
            // tool finds none. The local keeps it alive for its own Cancel, and it is destroyed on
            // return.
            std::unique_ptr<ParameterHandleGesture> gesture = std::move(m_pHandleGesture);
            MouseTool::Cancel();
            gesture->Cancel();
            SetDragState(StateNone);
            UpdateCursor();
            return;
        }
        // SelectTool is named directly, which passes over FrameEditTool for drags that are not on
        // a handle.
        SelectTool::Cancel();
        return;
    }
    // Escape in the frame's text selects the frame as a whole at once.
    if (GetShapedFrame() && !IsObjectLevel()) {
        SetObjectLevel(true, true);
        return;
    }
    SelectTool::Cancel();
}

void QSTextTool::BuildContextToolbar()
{
    FrameEditTool::BuildContextToolbar();
    ShapedFrame* frame = GetShapedFrame();
    if (frame && frame->GetShape() && frame->GetShape()->CanLockRadii()) {
        AddContextControl(0);
        AddContextControl(kLockGeometry);
    }
}

void QSTextTool::ToggleLockGeometry()
{
    ShapedFrame* frame = GetShapedFrame();
    Selection* selection = GetSelection();
    if (!frame || !frame->GetShape() || !selection)
        return;
    // The lock changes on a duplicate, and the command gets both the duplicate and the live frame.
    // The live frame is not touched here.
    auto* copy = dynamic_cast<ShapedFrame*>(DrawObject::Duplicate(frame));
    if (!copy || !copy->GetShape()) {
        // Covers both failures: deleting null does nothing, and a duplicate without a shape is
        // freed.
        delete copy;
        return;
    }
    // The box comes from the live frame, and the new state is the opposite of the live one.
    const CRect base(frame->GetBaseBBox(true));
    copy->GetShape()->SetLockRadii(!frame->GetShape()->GetLockRadii(), base);
    Kernel::CPtr<SelectionCmd> command(new EditObjectCmd(copy, frame, kEditShapedFrame));
    command->Execute(selection, true);
    if (DornelView* view = GetDornelView()) {
        view->setFocus();
        // The view is asked for its tool after the command has run, as that need not be this one
        // any more.
        if (Tool* current = view->GetCurrentTool())
            current->RefreshContextToolbar(true);
    }
}

void QSTextTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (GetDragState() == kHandleState) {
        // In the handle state the base feedback is left out even when there is no gesture.
        if (m_pHandleGesture)
            m_pHandleGesture->DrawFeedback(surface);
        return;
    }
    FrameEditTool::DrawDragFeedback(surface);
}

void QSTextTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    const std::unique_ptr<ShapeParameterTarget> target = GetTarget();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    auto* spread = target ? dynamic_cast<Spread*>(target->GetObject().GetSpread()) : nullptr;
    if (target && view && engine && spread) {
        auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
        // The same call either marks the handles' area for repainting or paints them, never both.
        if (invalidate) {
            view->InvalidateSpreadRect(spread, target->GetHandleArea(PixelSize()));
        } else if (screen && screen->GetBitmap()) {
            // Order matters: the object's own transform comes first, then paper to client.
            V2DLtGeneral toClient = engine->GetObjectTransform(&target->GetObject(), false);
            toClient += view->GetPaperToClient();
            QPainter painter(&screen->GetBitmap()->GetImage());
            screen->ClipToDevice(painter);
            target->DrawHandles(painter, toClient, PixelSize());
        }
    }
    FrameEditTool::DrawTransients(surface, invalidate);
}

int QSTextTool::HitTestAt(const CPoint& client, UINT flags)
{
    // Cleared first, so a handle hit from an earlier pointer position cannot last.
    SetDragState(StateNone);
    const std::unique_ptr<ShapeParameterTarget> target = GetTarget();
    TileEngine* engine = GetTileEngine();
    if (target && engine && dynamic_cast<Spread*>(target->GetObject().GetSpread())) {
        CPoint point = ToPaper(client);
        // Undoes the object transform that DrawTransients draws with, so a handle is hit where it
        // is seen.
        engine->GetInverseObjectTransform(&target->GetObject(), false).ApplyTo(static_cast<POINT&>(point));
        // Index 0 is a real handle; only a negative result is a miss.
        if (const int hit = target->HitHandle(point, PixelSize()); hit >= 0) {
            m_nDraggedParam = hit;
            SetDragState(kHandleState);
            return kHandleState;
        }
    }
    return FrameEditTool::HitTestAt(client, flags);
}

void QSTextTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetDragState() == kHandleState) {
        BeginDragInState(kHandleState, flags, client.x, client.y);
        return;
    }
    FrameEditTool::OnPress(flags, client);
}

void QSTextTool::OnDragStart(UINT flags)
{
    if (GetDragState() == kHandleState) {
        if (std::unique_ptr<ShapeParameterTarget> target = GetTarget()) {
            // The gesture takes over the target and keeps it for the whole drag.
            m_pHandleGesture = std::make_unique<ParameterHandleGesture>(*this, std::move(target), m_nDraggedParam);
            m_pHandleGesture->Start(flags);
        }
        MouseTool::OnDragStart(flags);
        return;
    }
    FrameEditTool::OnDragStart(flags);
}

void QSTextTool::OnDragMove(UINT flags)
{
    if (GetDragState() == kHandleState) {
        if (m_pHandleGesture)
            m_pHandleGesture->Step(flags);
        return;
    }
    FrameEditTool::OnDragMove(flags);
}

void QSTextTool::OnDragEnd(UINT flags)
{
    if (GetDragState() == kHandleState) {
        // After a cancel the member is empty and Finish is skipped. The gesture is destroyed at
        // the end of this statement, before MouseTool ends the drag.
        if (std::unique_ptr<ParameterHandleGesture> gesture = std::move(m_pHandleGesture))
            gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
        return;
    }
    FrameEditTool::OnDragEnd(flags);
}
