/*
 * Turns a left drag into scrolling. A press stores the view's scroll position, and each drag step
 * scrolls to that stored position less the pointer's travel since the press, so rounding does not
 * build up from step to step. Cancel returns to the same stored position. The base's middle-button
 * pan is left to MouseTool.
 */
#include "tools/PanTool.h"

#include <QCursor>

#include "app/view/DornelView.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"

IMPLEMENT_DYNCREATE(PanTool, MouseTool)

namespace {
constexpr int kLeftPan = 2;
constexpr UINT kPanCursor = 15217;
constexpr UINT kPanStatus = 2979;
} // namespace

void PanTool::OnPress(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    if (!view)
        return;
    // Stored before the right-press test, so Cancel finds a fresh position after a right press
    // too.
    m_savedScroll = view->GetScrollPosition();
    if (GetDragState() == kRightPress)
        return;
    BeginDragInState(kLeftPan, flags, client.x, client.y);
}

void PanTool::OnDragMove(UINT flags)
{
    DornelView* view = GetDornelView();
    if (GetDragState() == kPan || !view) {
        MouseTool::OnDragMove(flags);
        return;
    }
    // The full travel since the press, not since the last step. With a stored x of 1000, a move
    // worth 50 paper units to the right scrolls to 950, which carries the page right.
    const CPoint moved = GetCurrentPoint() - GetPressPoint();
    const CSize paper = view->V2DScrollView32::ClientToPaper(CSize(moved.x, moved.y));
    view->ScrollTo(CPoint(m_savedScroll.x - paper.cx, m_savedScroll.y - paper.cy), true);
}

void PanTool::Cancel()
{
    // The middle-button pan cancels itself.
    if (GetDragState() == kPan)
        return;
    if (DornelView* view = GetDornelView())
        view->ScrollTo(m_savedScroll, true);
    MouseTool::Cancel();
    UpdateCursor();
}

bool PanTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(kPanCursor);
    return true;
}

bool PanTool::GetStatusText(CString& text)
{
    CString position;
    MouseTool::GetStatusText(position);
    text.Format(LoadResString(kPanStatus), position);
    return true;
}

void PanTool::BuildContextToolbar()
{
    static constexpr UINT kViewCommands[] = {35444, 34614, 35443, 0, 35446, 0, 35438, 35447, 35445, 35450};
    for (const UINT id : kViewCommands)
        AddContextControl(id);
}
