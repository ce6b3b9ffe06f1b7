/*
 * Turns clicks, drags and modifier keys into zooming or panning. The drag state carries the mode:
 * hovering and the Ctrl key switch it between kPan and kIdle, and a press with Ctrl starts a drag
 * in kPan. In a kRectDrag drag a ZoomGesture does the work, living from OnDragStart until
 * OnDragEnd or Cancel. The right button zooms when it is released.
 */
#include "tools/ZoomTool.h"

#include <QCursor>

#include <cmath>

#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/KeyState.h"
#include "tools/gestures/ZoomGesture.h"

IMPLEMENT_DYNCREATE(ZoomTool, RectTool)

namespace {
constexpr UINT kZoomInCursor = 17067;
constexpr UINT kZoomOutCursor = 17068;
constexpr UINT kStatusIdle = 3084;
constexpr UINT kStatusDragging = 3087;
constexpr UINT kStatusPan = 3088;
} // namespace

ZoomTool::ZoomTool() = default;
ZoomTool::~ZoomTool() = default;

void ZoomTool::ZoomStep(bool in)
{
    DornelView* view = GetDornelView();
    if (!view)
        return;
    // Rounding up keeps a positive zoom from reaching 0: 1 percent halves to 0.5 and becomes 1
    // again. It also means that steps need not cancel out: 75 goes out to 38 (from 37.5) and back
    // in to 76.
    const int percent = int(std::ceil(view->GetZoom() * (in ? 2.0 : 0.5)));
    const CPoint about = GetDragPoint();
    view->SetZoom(percent, 100, &about);
}

void ZoomTool::FollowControlKey()
{
    // A drag keeps the mode it began with, whatever happens to Ctrl on the way.
    if (IsDragging())
        return;
    // GetKeyState is negative while the key is down. The cursor and status text are refreshed here
    // because a key can change the mode without any mouse movement.
    SetDragState(GetKeyState(VK_CONTROL) < 0 ? kPan : kIdle);
    UpdateCursor();
    if (DornelView* view = GetDornelView())
        view->RefreshStatusText();
}

void ZoomTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    RectTool::OnKeyDown(key, repeat, flags);
    FollowControlKey();
}

void ZoomTool::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    RectTool::OnKeyUp(key, repeat, flags);
    FollowControlKey();
}

void ZoomTool::OnHover(UINT flags, const CPoint&)
{
    SetDragState((flags & ViewInput::MK_CONTROL) ? kPan : kIdle);
}

void ZoomTool::OnPress(UINT flags, const CPoint& client)
{
    if (flags & ViewInput::MK_CONTROL) {
        // A pan, which the mouse tool runs.
        BeginDragInState(kPan, flags, client.x, client.y);
        return;
    }
    RectTool::OnPress(flags, client);
}

void ZoomTool::OnRButtonDown(UINT flags, const CPoint& point)
{
    // No right-press state: the release zooms out.
    Tool::OnRButtonDown(flags, point);
}

void ZoomTool::OnRButtonUp(UINT flags, const CPoint&)
{
    // A right release during a left drag is ignored. Shift is passed as the direction, so a plain
    // release halves the zoom and one with Shift doubles it.
    if (!IsDragging())
        ZoomStep((flags & ViewInput::MK_SHIFT) != 0);
}

void ZoomTool::OnDragStart(UINT flags)
{
    if (GetDragState() == kRectDrag) {
        m_pGesture = std::make_unique<ZoomGesture>(*this);
        m_pGesture->Start(flags);
    }
    RectTool::OnDragStart(flags);
}

void ZoomTool::OnDragEnd(UINT flags)
{
    if (GetDragState() == kRectDrag && m_pGesture) {
        // Taken out of the member first, so the tool holds no gesture while Finish runs; the local
        // destroys it on return.
        const std::unique_ptr<DragGesture> gesture = std::move(m_pGesture);
        gesture->Finish(flags);
        return;
    }
    RectTool::OnDragEnd(flags);
}

void ZoomTool::Cancel()
{
    // The transients are drawn while the gesture and the drag still exist; only then is the
    // gesture cancelled and destroyed, and the drag ended last.
    if (GetDragState() == kRectDrag && IsDragging()) {
        // The rectangle goes; the tool stays ready for the next one.
        DrawTransientsNow();
        if (m_pGesture)
            m_pGesture->Cancel();
        m_pGesture.reset();
        CancelDrag();
        return;
    }
    RectTool::Cancel();
}

QMenu* ZoomTool::GetContextMenu(CPoint&)
{
    // The right button zooms out.
    return NoContextMenu();
}

bool ZoomTool::GetCursor(QCursor& cursor)
{
    if (RectTool::GetCursor(cursor))
        return true;
    cursor = CXTPCursorManager::LoadCursorW(GetKeyState(VK_SHIFT) < 0 ? kZoomOutCursor : kZoomInCursor);
    return true;
}

bool ZoomTool::GetStatusText(CString& text)
{
    // Tested before IsDragging, so that panning has its own text both during the drag and while
    // Ctrl is merely held.
    if (GetDragState() == kPan)
        text = LoadResString(kStatusPan);
    else if (IsDragging())
        text = LoadResString(kStatusDragging);
    else
        text = LoadResString(kStatusIdle);
    return true;
}

void ZoomTool::BuildContextToolbar()
{
    static constexpr UINT kViewCommands[] = {35444, 34614, 35443, 0, 34910, 0, 35438, 35447, 35445, 35450};
    for (const UINT id : kViewCommands)
        AddContextControl(id);
}
