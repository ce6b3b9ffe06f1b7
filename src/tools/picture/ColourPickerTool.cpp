/*
 * Runs a ColourPicker in two ways. A press starts a drag in StatePicking, for which OnDragStart
 * makes a PickGesture on the shared picker; OnDragEnd sends the colour out and AfterDrag ends the
 * pick. Alternatively StartSampling, SampleAtScreen and FinishSampling drive the same picker
 * without making a gesture. Both ways finish by broadcasting a found colour to the view's hint
 * listeners and going back to the return tool, while Cancel drops the pick and goes back too.
 */
#include "tools/picture/ColourPickerTool.h"

#include <QCursor>
#include <QWidget>

#include "app/view/DornelView.h"
#include "document/HintManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/gestures/PickGesture.h"

IMPLEMENT_DYNCREATE(ColourPickerTool, SelectTool)

namespace {

constexpr UINT kLeft = 37;
constexpr UINT kUp = 38;
constexpr UINT kRight = 39;
constexpr UINT kDown = 40;
constexpr UINT kButtonUp = 0x0202;
constexpr UINT kClickTime = 250;

} // namespace

ColourPickerTool::ColourPickerTool() = default;

ColourPickerTool::~ColourPickerTool() = default;

bool ColourPickerTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(kCursor);
    return true;
}

bool ColourPickerTool::GetStatusText(CString& text)
{
    text = LoadResString(kStatusText);
    return true;
}

void ColourPickerTool::Activate()
{
    // Calls MouseTool directly, so any step SelectTool adds is passed over.
    MouseTool::Activate();
}

void ColourPickerTool::Deactivate()
{
    MouseTool::Deactivate();
}

void ColourPickerTool::OnKeyDown(UINT key, UINT repeat, UINT)
{
    // Arrow keys move the sample during a drag pick; StartSampling makes no gesture, so without
    // one they do nothing.
    if (!m_picker.IsRunning() || !m_pGesture)
        return;
    QPoint step;
    // A repeat of 0 counts as one step; 3 with the left key moves the sample 3 pixels left.
    const int count = int(repeat ? repeat : 1);
    switch (key) {
    case kLeft:
        step = QPoint(-count, 0);
        break;
    case kUp:
        step = QPoint(0, -count);
        break;
    case kRight:
        step = QPoint(count, 0);
        break;
    case kDown:
        step = QPoint(0, count);
        break;
    default:
        return;
    }
    // From where the last sample was, not from where the window system
    // says the pointer is: some (Wayland) neither move it nor tell.
    const QPoint screen = m_picker.GetLastScreenPoint() + step;
    QCursor::setPos(screen);
    m_pGesture->SampleAtScreen(screen);
}

void ColourPickerTool::StartSampling()
{
    DornelView* view = GetDornelView();
    // Without a view there is no magnifier, but colours can still be sampled.
    m_picker.Begin(view ? view->viewport() : nullptr);
}

bool ColourPickerTool::SampleAtScreen(const CPoint& screen)
{
    return m_picker.SampleForView(QPoint(screen.x, screen.y), GetDornelView());
}

void ColourPickerTool::FinishSampling(const CPoint& screen)
{
    if (!m_picker.IsRunning())
        return;
    m_picker.SampleAt(QPoint(screen.x, screen.y));
    const VorelGDI::CColour* picked = m_picker.GetPicked();
    // A copy is needed because End deletes the picker's own colour and the broadcast comes after
    // it.
    std::unique_ptr<VorelGDI::CColour> colour(picked ? picked->Clone() : nullptr);
    m_picker.End();
    // The view stays reachable: the return tool takes over from this one.
    DornelView* view = GetDornelView();
    ReturnToPreviousTool();
    if (!colour || !view)
        return;
    if (HintManager* listeners = view->GetHintManager())
        listeners->BroadcastHint(int(kHintPicked), colour.get());
}

void ColourPickerTool::ReturnToPreviousTool()
{
    DornelView* view = GetDornelView();
    // With no return tool, or with this one set as such, the current tool stays.
    if (view && m_pReturnTool && m_pReturnTool != this)
        view->SetCurrentTool(m_pReturnTool, true, false);
}

void ColourPickerTool::Cancel()
{
    if (IsDragging())
        MouseTool::CancelDrag();
    m_pGesture.reset();
    m_picker.End();
    SetDragState(StateNone);
    ReturnToPreviousTool();
    UpdateCursor();
}

void ColourPickerTool::OnPress(UINT flags, const CPoint& client)
{
    // A right press gives the pick up instead of starting one.
    if (GetDragState() == StateRightPress) {
        SetDragState(StateNone);
        Cancel();
        return;
    }
    BeginDragInState(StatePicking, flags, client.x, client.y);
    // A quick click picks at once: start, one sample and end.
    if (IsDragging() && WaitForDrag(kClickTime) == kButtonUp) {
        EndDrag(flags);
        SetDragState(StateNone);
        OnHover(flags, client);
    }
}

void ColourPickerTool::OnDragStart(UINT flags)
{
    if (GetDragState() != StatePicking) {
        SelectTool::OnDragStart(flags);
        return;
    }
    m_pGesture = std::make_unique<PickGesture>(*this, m_picker);
    m_pGesture->Start(flags);
}

void ColourPickerTool::OnDragMove(UINT flags)
{
    if (GetDragState() == StatePicking && m_pGesture) {
        m_pGesture->Step(flags);
        return;
    }
    MouseTool::OnDragMove(flags);
}

void ColourPickerTool::OnDragEnd(UINT flags)
{
    if (GetDragState() != StatePicking || !m_pGesture) {
        MouseTool::OnDragEnd(flags);
        return;
    }
    m_pGesture->Finish(flags);
    // The pointer is to the picker's own colour, so the broadcast must come before AfterDrag,
    // whose End deletes it.
    if (const VorelGDI::CColour* picked = m_picker.GetPicked()) {
        HintManager* listeners = nullptr;
        if (DornelView* view = GetDornelView())
            listeners = view->GetHintManager();
        if (listeners)
            listeners->BroadcastHint(int(kHintPicked), const_cast<VorelGDI::CColour*>(picked));
    }
    // Runs without a colour as well, so a pick that found nothing also goes back.
    ReturnToPreviousTool();
}

void ColourPickerTool::AfterDrag()
{
    if (GetDragState() == StatePicking) {
        m_pGesture.reset();
        m_picker.End();
        return;
    }
    MouseTool::AfterDrag();
}
