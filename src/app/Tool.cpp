/*
 * Gives tools their common behaviour: many event handlers here do nothing or give a neutral
 * answer, and a derived tool overrides what it needs. Presses and moves are recorded in client and
 * paper coordinates. Calls to the view go through GetDornelView and are skipped when there is
 * none. AddContextControl fills the context toolbar one control at a time, and ClearContextToolbar
 * empties it, reading each control's id from a property stored when it was added. WaitForDrag
 * tells a click from a drag by holding input back for a while.
 */
#include "app/Tool.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QMouseEvent>
#include <QCursor>
#include <QToolBar>
#include <QWidget>
#include <QWidgetAction>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/CMainFrame.h"
#include "app/CommandBarControlTable.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/services/SystemMetrics.h"
#include "platform/ui/commandbars/VUICommandBars.h"

IMPLEMENT_DYNCREATE(Tool, BaseCmdTarget)

namespace {

// Gives the toolbar and fills in the command bars on the way. A non-null result means that bars is
// set too, so callers test only the toolbar.
QToolBar* ContextToolbar(VUICommandBars*& bars)
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (!frame)
        return nullptr;
    bars = frame->GetCommandBars();
    return bars ? frame->GetContextToolbar() : nullptr;
}

// The context bar's controls by number, excluding group breaks.
int ControlCount(const QToolBar& bar)
{
    // Two buttons, a break and a third button count 3, so the next control gets index 3.
    int count = 0;
    for (const QAction* action : bar.actions())
        count += action->isSeparator() ? 0 : 1;
    return count;
}

// Names of the properties kept on the actions themselves; the id written under the first is read
// back when the bar is cleared.
constexpr const char* kIdProperty = "commandId";
constexpr const char* kStyleProperty = "controlStyle";
constexpr const char* kIconProperty = "iconId";

} // namespace

bool Tool::CentreRectOnTarget(CRect&) { return false; }
QMenu* Tool::GetContextMenu(CPoint&) { return nullptr; }

QMenu* Tool::NoContextMenu()
{
    // Never shown: only compared with.
    static QMenu* const none = new QMenu;
    return none;
}
void Tool::AddFillMenuItems(QMenu*, const VorelGDI::CFill*) {}
// False means that the tool has no cursor of its own, which makes UpdateCursor leave the view's
// cursor as it is.
bool Tool::GetCursor(QCursor&) { return false; }
bool Tool::IsDragging() { return false; }
bool Tool::IsIdle() { return true; }
bool Tool::KeepsTemporaryOverride() { return false; }
bool Tool::GetStatusText(CString&) { return false; }
int Tool::QueryOne(int) { return 0; }

void Tool::OnLButtonDown(UINT flags, const CPoint& point)
{
    RecordPress(flags, point, true);
}

void Tool::OnLButtonUp(UINT, const CPoint&) {}

void Tool::OnLButtonDblClk(UINT flags, const CPoint& point)
{
    // Unlike a first press, a double click leaves the previous point where it was.
    RecordPress(flags, point, false);
}

void Tool::OnMButtonDown(UINT, const CPoint&) {}
void Tool::OnMButtonUp(UINT, const CPoint&) {}
void Tool::OnMButtonDblClk(UINT, const CPoint&) {}

void Tool::OnRButtonDown(UINT flags, const CPoint& point)
{
    // Kept apart from the left button's press point and flags, so a right click does not disturb
    // them.
    m_rightPressPoint = point;
    m_nRightPressFlags = flags;
}

void Tool::OnRButtonUp(UINT, const CPoint&) {}
void Tool::OnRButtonDblClk(UINT, const CPoint&) {}
void Tool::OnMouseWheel(UINT, int, int, float) {}
bool Tool::OnSysCommand(UINT, std::intptr_t) { return false; }
const CRuntimeClass* Tool::GetSelectionToolClass() { return nullptr; }
void Tool::BeginPress(UINT, const CPoint&) {}

bool Tool::OnSetCursor(QWidget* window, UINT, UINT)
{
    if (window)
        window->setCursor(Qt::ArrowCursor);
    return true;
}

void Tool::OnSetFocus(QWidget*) {}
void Tool::OnKillFocus(QWidget*) {}

void Tool::OnActivateView(bool activate, CView*, CView*)
{
    OnViewActivated(activate);
}

void Tool::OnViewActivated(bool) {}
void Tool::OnKeyUp(UINT, UINT, UINT) {}
bool Tool::WantsKey(UINT, UINT)
{
    return false;
}

void Tool::OnKeyDown(UINT, UINT, UINT) {}
void Tool::OnChar(UINT, UINT, UINT) {}
void Tool::OnSysChar(UINT, UINT, UINT) {}
void Tool::OnSysKeyDown(UINT, UINT, UINT) {}
void Tool::OnSysKeyUp(UINT, UINT, UINT) {}
void Tool::NotifyOne(int) {}

void Tool::OnMouseMove(UINT, const CPoint& point)
{
    // The old position must be saved before the new one is written. Moves to (10, 10) and then
    // (14, 10) leave the first as previous and the second as current.
    m_previousPoint = m_currentPoint;
    m_previousPaper = m_currentPaper;
    m_currentPoint = point;
    m_currentPaper = ToPaper(point);
}

void Tool::OnTimer(UINT_PTR) {}
void Tool::Cancel() {}
void Tool::Draw(VorelGDI::CRenderContextStack&) {}
void Tool::Activate() {}
void Tool::Deactivate() {}

void Tool::DeactivateForSelectionChange()
{
    // By default the same as any deactivation; a tool that must tell the two apart overrides this
    // one.
    Deactivate();
}

void Tool::ShowFeedback() {}
void Tool::RefreshFeedback() {}
void Tool::HideFeedback() {}
void Tool::BuildContextToolbar() {}
void Tool::OnSelectionChanged() {}
void Tool::OnContextToolbarBuilt() {}
void Tool::OnContextToolbarRemoving() {}

void Tool::RemoveContextToolbar()
{
    // The tool is told while its controls still exist, so it can still read them.
    OnContextToolbarRemoving();
    ClearContextToolbar();
}

void Tool::RefreshContextToolbar(bool force)
{
    if (DornelView* view = GetDornelView())
        view->UpdateContextToolbar(this, force);
}

bool Tool::CreateContextControl(ContextControlCreate*) { return false; }
void Tool::OnContextControlCreated(ContextControlCreate*) {}
void Tool::OnContextControlRemoved(const ContextControlRemoved&) {}
bool Tool::AllowsUndo() { return true; }
bool Tool::AllowsRedo() { return true; }
int Tool::OnDragEnter(COleDataObject*, UINT, const CPoint&, int) { return 0; }
void Tool::OnDragLeave() {}
int Tool::OnDragOver(COleDataObject*, UINT, const CPoint&, int) { return 0; }
bool Tool::OnDrop(COleDataObject*, int, const CPoint&, int) { return true; }
int Tool::QueryTextPosition(int, int, int, int, int) { return -1; }
int Tool::QueryFour(int, int, int, int) { return 0; }

void Tool::BeginViewUpdate()
{
    // The update count is the view's and not the tool's, so IsViewUpdating also answers for
    // updates that another tool began on the same view.
    if (DornelView* view = GetDornelView())
        view->BeginToolUpdate();
}

void Tool::EndViewUpdate()
{
    if (DornelView* view = GetDornelView())
        view->EndToolUpdate();
}

bool Tool::IsViewUpdating() const
{
    const DornelView* view = GetDornelView();
    return view && view->GetToolUpdateCount() > 0;
}

bool Tool::UpdateCursor()
{
    QCursor cursor;
    if (!GetCursor(cursor))
        return false;
    if (DornelView* view = GetDornelView())
        view->viewport()->setCursor(cursor);
    // True says that the tool has a cursor, even if there was no view to set it on.
    return true;
}

void Tool::SetViewTimer(UINT_PTR id, UINT milliseconds)
{
    if (DornelView* view = GetDornelView())
        view->SetViewTimer(id, milliseconds);
}

void Tool::KillViewTimer(UINT_PTR id)
{
    if (DornelView* view = GetDornelView())
        view->KillViewTimer(id);
}

void Tool::AddContextControl(UINT commandId)
{
    // Id 0 asks for a group break. It is only remembered here, since whether it shows depends on a
    // control following it.
    if (commandId == 0) {
        m_bSeparatorPending = true;
        return;
    }
    VUICommandBars* bars = nullptr;
    QToolBar* bar = ContextToolbar(bars);
    if (!bar)
        return;
    ContextControlCreate record;
    record.id = commandId;
    record.bar = bar;
    record.index = ControlCount(*bar);
    ContextToolbarSite* site = bars->GetToolBarSite(*bar);
    QAction* control = nullptr;
    bool plain = false;
    // The site may supply a control of its own. Both a nonzero answer and a control in the record
    // are needed; otherwise the command bars' action for the id is used.
    if (site && site->OnBeforeCreateControl(record) != 0 && record.control) {
        control = record.control;
    } else {
        control = bars->GetAction(record.id);
        // A plain button looks as the control table says unless the tool
        // chose its own style.
        if (record.style == 0)
            if (const CommandBarControlTable::ControlRecord* table = CommandBarControlTable::FindControlRecord(record.id))
                record.style = table->style;
        if (record.style != 0)
            control->setProperty(kStyleProperty, record.style);
        if (record.type == ContextControlCreate::kPopup)
            control->setProperty(kIconProperty, record.id);
        plain = true;
    }
    // Taken from the record, whose id also chose the action above; ClearContextToolbar reports
    // this id to OnContextControlRemoved.
    control->setProperty(kIdProperty, record.id);
    // A group break shows only between controls.
    if (m_bSeparatorPending) {
        // The calls 0, A, 0, 0, B give A, one break, B: the leading break is dropped and the
        // double one merges. A break with nothing after it is not added.
        if (!bar->actions().isEmpty())
            bar->addSeparator();
        m_bSeparatorPending = false;
    }
    bar->addAction(control);
    // The style is set after addAction because the toolbar makes the action's button only when the
    // action is added.
    if (plain)
        VUICommandBars::SetButtonStyle(*bar, *control, record.style);
    if (site) {
        // For a plain button the record has no control yet, so it is filled in before the site
        // hears of the finished one.
        record.control = control;
        site->OnAfterCreateControl(record);
    }
}

void Tool::ClearContextToolbar()
{
    VUICommandBars* bars = nullptr;
    QToolBar* bar = ContextToolbar(bars);
    if (!bar)
        return;
    // The loop walks this copy from last to first, so it does not depend on the bar's own list
    // while controls lose their menus and windows.
    const QList<QAction*> actions = bar->actions();
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        QAction* control = *it;
        if (control->isSeparator())
            continue;
        const UINT id = control->property(kIdProperty).toUInt();
        // Comes before the popup and the window are taken away, so the tool can still use the
        // control here.
        OnContextControlRemoved(ContextControlRemoved{id, control, CString()});
        // A popup made for this bar goes with it: it may call back into the
        // tool that made it. Later, since a pick in it may be what cleared the bar.
        if (QMenu* popup = control->menu(); popup && popup->parent() == bar) {
            control->setMenu(nullptr);
            popup->deleteLater();
        }
        // A control hosting a window of its own takes it along.
        if (auto* hosting = qobject_cast<QWidgetAction*>(control))
            if (QWidget* window = hosting->defaultWidget()) {
                // The action gives the window up before it is deleted. An action that is used
                // again needs a new default widget first, as TextToolbarCombos::CreateControl
                // makes one.
                hosting->releaseWidget(window);
                delete window;
            }
    }
    // The actions belong to the command bars (or their makers); only the
    // bar's list of them is emptied.
    bar->clear();
}

namespace {

// Holds back the view's pointer events while a press waits, and notes
// the first that decides it.
class DragWatch : public QObject
{
public:
    // The area is the view's viewport, and still is the rectangle, in its coordinates, within
    // which the pointer may wander without starting a drag.
    DragWatch(const QObject* area, const QRect& still) : m_pArea(area), m_still(still) {}
    ~DragWatch() override = default;

    // All user input waits, so no handler runs in the middle of a press.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            break;
        default:
            // Painting, timers and other events pass as usual, so the program keeps drawing during
            // the wait.
            return false;
        }
        // Input reaches a window first and then its widget; it is held at
        // the widget, where it would be handled.
        if (!watched->isWidgetType())
            return false;
        // A copy is kept because the event itself does not outlive its delivery.
        m_held.emplace_back(watched, static_cast<QInputEvent*>(event)->clone());
        // Input for other widgets is held as well, but it cannot decide the press.
        if (watched != m_pArea)
            return true;
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        // Only the first deciding event counts: a move out of the rectangle followed by a release
        // stays a move.
        if (mouse && m_result == 0) {
            if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
                m_result = kButtonUp;
            else if (event->type() == QEvent::MouseMove && !m_still.contains(mouse->position().toPoint()))
                m_result = kMove;
        }
        return true;
    }
    UINT Result() const { return m_result; }
    // Hands the held events back, in the order they came.
    void Release()
    {
        // A widget closed while the press waited gets nothing.
        for (auto& [target, event] : m_held)
            if (target)
                QCoreApplication::postEvent(target, event.release());
        // Posted events now belong to Qt's queue; copies whose target is gone are deleted here.
        m_held.clear();
    }

    // These are the values WaitForDrag returns; 0 is kept for an undecided press.
    static constexpr UINT kButtonUp = 0x0202;
    static constexpr UINT kMove = 0x0200;

private:
    const QObject* m_pArea;
    QRect m_still;
    UINT m_result = 0;
    // The guarded pointer turns null when its widget is destroyed, which is what Release tests.
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

} // namespace

// Returns kMove once the pointer leaves the still rectangle, kButtonUp if the left button is
// released first, and 0 if the time runs out or there is no view. Events are processed meanwhile,
// but the held input reaches its widgets only after the wait.
UINT Tool::WaitForDrag(UINT milliseconds)
{
    DornelView* view = GetDornelView();
    if (!view)
        return 0;
    QWidget* area = view->viewport();
    const QPoint at = area->mapFromGlobal(QCursor::pos());
    const int dx = GetSystemMetrics(SM_CXDRAG);
    const int dy = GetSystemMetrics(SM_CYDRAG);
    // With drag sizes of 4 and the pointer at (100, 50), the rectangle covers x 96 to 103 and y 46
    // to 53. A move to x 95 or 104 is therefore a drag.
    DragWatch watch(area, QRect(at.x() - dx, at.y() - dy, 2 * dx, 2 * dy));
    QCoreApplication::instance()->installEventFilter(&watch);
    MessageClock& clock = MessageClock::Get();
    const DWORD start = clock.GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. Each turn waits only for what remains, so 150 ms gone of 200 leaves 50.
    for (DWORD waited = 0; watch.Result() == 0 && waited < milliseconds; waited = clock.GetTickCount() - start)
        clock.Wait(milliseconds - waited);
    // The filter comes off before the events are handed back, so they reach their widgets normally
    // when the event loop delivers them.
    QCoreApplication::instance()->removeEventFilter(&watch);
    watch.Release();
    return watch.Result();
}

DornelView* Tool::GetDornelView() const
{
    // Null when there is no view or it is of another class, so each caller checks the result.
    return dynamic_cast<DornelView*>(GetView());
}

CPoint Tool::ToPaper(const CPoint& client) const
{
    const DornelView* view = GetDornelView();
    // Without a view the client point comes back unchanged, so the paper values are then client
    // coordinates.
    return view ? view->ClientToPaper(client) : client;
}

void Tool::RecordPress(UINT flags, const CPoint& point, bool movePrevious)
{
    m_currentPoint = point;
    m_pressPoint = point;
    m_pressPaper = ToPaper(point);
    m_currentPaper = m_pressPaper;
    // After a first press, previous and current are the same point, so a distance measured between
    // them starts at zero.
    if (movePrevious) {
        m_previousPoint = point;
        m_previousPaper = m_pressPaper;
    }
    m_nButtonFlags = flags;
}
