#include "platform/ui/commandbars/VUIAcceleratorFilter.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>

#include "platform/common/VorelACC.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/VUIAcceleratorKeys.h"
#include "platform/ui/commandbars/VUICommandBars.h"

VUIAcceleratorFilter::VUIAcceleratorFilter(QMainWindow& window, CCmdTarget& target)
    : QObject(&window), m_window(&window), m_target(target)
{
}

bool VUIAcceleratorFilter::Governs(QWidget* widget, const VorelACC::Key& key) const
{
    if (!widget || !m_window || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    QWidget* top = widget->window();
    if (m_exempt.contains(top))
        return false;
    if (m_frames.contains(top))
        return true;
    if (top == m_window || qobject_cast<QDockWidget*>(top))
        return top == m_window || Owns(top);
    // A modeless window the main window owns (the Find dialog) keeps its
    // own letters and mnemonics; function keys (F3, Find Next) still work.
    const bool functionKey = key.m_nKey >= 0x70 && key.m_nKey < 0x70 + 24;
    return functionKey && !(key.m_nModifiers & VorelACC::kAlt) && Owns(top);
}

bool VUIAcceleratorFilter::Owns(const QWidget* top) const
{
    for (const QWidget* parent = top->parentWidget(); parent; parent = parent->parentWidget())
        if (parent == m_window)
            return true;
    return false;
}

CCmdTarget& VUIAcceleratorFilter::TargetFor(const QWidget* widget) const
{
    if (widget)
        if (CCmdTarget* target = m_frames.value(widget->window(), nullptr))
            return *target;
    return m_target;
}

int VUIAcceleratorFilter::TakenCommand(const VorelACC::AcceleratorDef& row, CCmdTarget& target)
{
    // A row that carries a text goes to the context's listeners.
    if (row.m_nParameter)
        return row.m_nCommand;
    const UINT id = UINT(row.m_nCommand);
    CmdHandlerInfo handler;
    if (!target.OnCmdMsg(id, CN_COMMAND, nullptr, &handler))
        return 0;
    CCmdUI state(id);
    target.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
    return state.IsEnabled() ? row.m_nCommand : 0;
}

int VUIAcceleratorFilter::CommandFor(QWidget* focus, const QKeyEvent& event)
{
    const VorelACC::Key pressed = VorelACC::KeyOfEvent(event);
    if (!Governs(focus, pressed))
        return 0;
    const VorelACC::AcceleratorDef* row = VorelACC::FindAccelerator(pressed);
    return row ? TakenCommand(*row, TargetFor(focus)) : 0;
}

void VUIAcceleratorFilter::Send(const VorelACC::AcceleratorDef& row, CCmdTarget& target)
{
    if (row.m_nParameter)
        VorelACC::RaiseShortcut(row.m_nCommand, row.m_strDescription);
    else
        VUICommandBars::DispatchCommand(target, UINT(row.m_nCommand));
}

bool VUIAcceleratorFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The override travels up from the focus widget: only its first
        // stop decides.
        if (watched != QApplication::focusObject() && !(watched == m_window && !QApplication::focusObject()))
            return false;
        m_pPending = nullptr;
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!Governs(widget, VorelACC::KeyOfEvent(*key)))
            return false;
        // A control that edits with the key (a line edit's Ctrl+C, the
        // text tool's Shift+Enter) keeps it.
        key->ignore();
        static_cast<QObject*>(widget)->event(key);
        if (key->isAccepted())
            return true;
        const VorelACC::Key pressed = VorelACC::KeyOfEvent(*key);
        const VorelACC::AcceleratorDef* row = VorelACC::FindAccelerator(pressed);
        CCmdTarget& target = TargetFor(widget);
        if (!row || !TakenCommand(*row, target))
            return false;
        m_pPending = row;
        m_pPendingTarget = &target;
        m_pendingKey = pressed;
        key->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && m_pPending) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(VorelACC::KeyOfEvent(*key) == m_pendingKey)) {
            m_pPending = nullptr;
            return false;
        }
        const VorelACC::AcceleratorDef* row = m_pPending;
        CCmdTarget& target = m_pPendingTarget ? *m_pPendingTarget : m_target;
        m_pPending = nullptr;
        m_pPendingTarget = nullptr;
        // The command may have gone away while the key travelled.
        if (TakenCommand(*row, target))
            Send(*row, target);
        return true;
    }
    return false;
}

void VUIAcceleratorFilter::AddFrame(QWidget* window, CCmdTarget& target, int menuContext)
{
    m_frames.insert(window, &target);
    if (menuContext < 0)
        return;
    m_frameContexts.insert(window, menuContext);
    ShowKeysInMenusOf(*window, menuContext);
}

void VUIAcceleratorFilter::ShowKeysInMenus()
{
    // The page view's keys on the main window's menus.
    if (m_window)
        ShowKeysInMenusOf(*m_window, 1);
    for (auto it = m_frameContexts.cbegin(); it != m_frameContexts.cend(); ++it)
        ShowKeysInMenusOf(*it.key(), it.value());
}

void VUIAcceleratorFilter::ShowKeysInMenusOf(const QWidget& window, int context)
{
    for (QAction* action : window.findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        bool isCommand = false;
        const int id = action->data().toInt(&isCommand);
        if (!isCommand || id <= 0)
            continue;
        // The context's own keys first, then those of the ones it falls back on.
        QList<QKeySequence> keys;
        for (const VorelACC::Key& key : VorelACC::KeysOfCommand(context, id))
            if (const QKeySequence sequence = VorelACC::SequenceOf(key); !sequence.isEmpty())
                keys.append(sequence);
        // The menu's own spelling of a key leads.
        const QKeySequence shown = action->shortcut();
        if (!shown.isEmpty() && keys.contains(shown)) {
            keys.removeAll(shown);
            keys.prepend(shown);
        }
        // Shown only: the contexts send the keys. A command they give no
        // key shows none, whatever the menu wrote.
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
}
