/*
 * Installs itself as an event filter on the whole application and sorts input by the widget it was
 * sent to. A left press on a listed command or a bar's control creates m_pGesture; mouse moves
 * then feed that gesture and the left release drops it. Input for the rest of the owner window is
 * swallowed, while the sheet and other windows keep theirs. The constructor and destructor pair
 * up: bar mode, owner state and filter are set in one and undone in the other.
 */
#include "platform/ui/commandbars/VUICustomizeMode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CommandDragGesture.h"
#include "platform/ui/commandbars/VUICommandBars.h"

VUICustomizeMode::VUICustomizeMode(VUICommandBars& bars, QWidget* owner, QWidget* sheet)
    : m_bars(bars), m_pOwner(owner), m_pSheet(sheet)
{
    m_bars.SetCustomizeMode(true);
    // Commands are dropped on the window's bars while the sheet is open.
    if (m_pOwner) {
        // Kept so that the destructor can put back the state found here, whether the owner was
        // enabled or not.
        m_bOwnerWasEnabled = m_pOwner->isEnabled();
        m_pOwner->setEnabled(true);
    }
    qApp->installEventFilter(this);
}

VUICustomizeMode::~VUICustomizeMode()
{
    // The filter goes first, so no event arrives during the teardown; the gesture goes next, while
    // the bars it was given are still in customise mode.
    qApp->removeEventFilter(this);
    m_pGesture.reset();
    m_bars.SetCustomizeMode(false);
    if (m_pOwner)
        m_pOwner->setEnabled(m_bOwnerWasEnabled);
    if (m_pSheet)
        m_pSheet->setEnabled(true);
}

void VUICustomizeMode::AddCommandList(QListWidget* list)
{
    m_pList = list;
}

bool VUICustomizeMode::IsRefused(const QWidget* widget) const
{
    // A null widget stands for a target that is no widget and is let through. Without an owner
    // nothing is refused. The bars are let through here because they lie in the owner's window too
    // and would fail the last test.
    if (!widget || !m_pOwner || m_bars.ToolBarOf(widget))
        return false;
    if (m_pSheet && (widget == m_pSheet || m_pSheet->isAncestorOf(widget)))
        return false;
    return widget->window() == m_pOwner->window();
}

bool VUICustomizeMode::OnPress(QWidget* widget, const QPoint& global)
{
    // A list view gets its mouse input on its viewport, not on itself, so both this test and the
    // itemAt position work in viewport terms.
    if (m_pList && widget && (widget == m_pList->viewport() || m_pList->viewport()->isAncestorOf(widget))) {
        const QListWidgetItem* item = m_pList->itemAt(m_pList->viewport()->mapFromGlobal(global));
        // Id 0 covers both a press beside the items and an item without data in kCommandRole;
        // neither starts a gesture.
        const UINT id = item ? item->data(kCommandRole).toUInt() : 0;
        if (id)
            m_pGesture = std::make_unique<CommandDragGesture>(m_bars, id, global);
        // The list still selects the item.
        return false;
    }
    QToolBar* bar = m_bars.ToolBarOf(widget);
    if (!bar)
        return false;
    // A press on a bar's empty stretch gives -1: no gesture begins, yet the press is still
    // swallowed below.
    if (const int index = ControlIndexOf(*bar, widget); index >= 0)
        m_pGesture = std::make_unique<CommandDragGesture>(m_bars, *bar, index, global);
    // No command runs from a bar while it is being customised.
    return true;
}

int VUICustomizeMode::ControlIndexOf(const QToolBar& bar, const QWidget* widget) const
{
    const CXTPCommandBar* commandBar = m_bars.GetCommandBar(bar);
    // The press may land on a child of the control's widget, such as the edit field of a combo
    // box, so ancestors count as a match. A bar without a command bar ends the loop at once and
    // gives -1.
    for (int i = 0; commandBar && i < commandBar->GetCount(); ++i) {
        QAction* entry = commandBar->EntryOf(*commandBar->GetAt(i));
        if (entry && (bar.widgetForAction(entry) == widget ||
                      (bar.widgetForAction(entry) && bar.widgetForAction(entry)->isAncestorOf(widget))))
            return i;
    }
    return -1;
}

bool VUICustomizeMode::eventFilter(QObject* watched, QEvent* event)
{
    // Input reaches Qt Quick's items too, which are no widgets: only the
    // events looked at here are asked what they were sent to, and with a
    // cast that does not take the object for a widget.
    const auto widgetOf = [watched] { return dynamic_cast<QWidget*>(watched); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as this type; handled like a press, it cannot
    // reach the button and run its command.
    case QEvent::MouseButtonDblClick: {
        QWidget* widget = widgetOf();
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (IsRefused(widget))
            return true;
        if (mouse->button() == Qt::LeftButton)
            return OnPress(widget, mouse->globalPosition().toPoint());
        QToolBar* bar = m_bars.ToolBarOf(widget);
        // Only the plain press reports, so a right double click calls the handler once. Right and
        // middle presses on a bar are swallowed with or without a handler.
        if (bar && mouse->button() == Qt::RightButton && event->type() == QEvent::MouseButtonPress &&
            m_onContextMenu)
            if (const int index = ControlIndexOf(*bar, widget); index >= 0)
                m_onContextMenu(*bar, index, mouse->globalPosition().toPoint());
        return bar != nullptr;
    }
    case QEvent::MouseMove:
        if (m_pGesture) {
            m_pGesture->Move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            // The list does not start a drag of its own.
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        QWidget* widget = widgetOf();
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pGesture && mouse->button() == Qt::LeftButton) {
            // Moved out before the drop, so m_pGesture is already empty if Drop causes further
            // events to pass through this filter.
            std::unique_ptr<CommandDragGesture> gesture = std::move(m_pGesture);
            const bool dragged = gesture->IsDragging();
            gesture->Drop(mouse->globalPosition().toPoint());
            // A click on a list item is the list's; a button never runs.
            return dragged || m_bars.ToolBarOf(widget) != nullptr;
        }
        return IsRefused(widget) || m_bars.ToolBarOf(widget) != nullptr;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        // Widgets on a bar are not refused, so an edit field there still takes keys and the wheel.
        return IsRefused(widgetOf());
    default:
        return false;
    }
}
