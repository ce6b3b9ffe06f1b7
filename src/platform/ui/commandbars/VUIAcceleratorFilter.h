#pragma once

#include <QObject>
#include <QPointer>
#include <QHash>
#include <QSet>

#include "platform/common/AcceleratorDef.h"

class CCmdTarget;
class QKeyEvent;
class QMainWindow;
class QWidget;

// Watches the application's key events for the main window: a shortcut
// override that a context binds is taken, and the key press that follows
// sends the command (so a command's modal dialog runs from the key press,
// as from any key handler).
class VUIAcceleratorFilter : public QObject
{
public:
    VUIAcceleratorFilter(QMainWindow& window, CCmdTarget& target);

    // A frame window of its own (the story editor) whose keys the current
    // context binds too, sent to its own command target; its menus show the
    // keys of the context given (none when negative).
    void AddFrame(QWidget* window, CCmdTarget& target, int menuContext = -1);
    void RemoveFrame(QWidget* window)
    {
        m_frames.remove(window);
        m_frameContexts.remove(window);
    }
    void Exempt(QWidget* window) { m_exempt.insert(window); }
    void Unexempt(QWidget* window) { m_exempt.remove(window); }
    // The command the key sends where the widget is; 0 for none.
    int CommandFor(QWidget* focus, const QKeyEvent& event);
    // Shows each menu item's keys from the contexts.
    void ShowKeysInMenus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the key pressed in the widget is the main window's.
    bool Governs(QWidget* widget, const VorelACC::Key& key) const;
    bool Owns(const QWidget* top) const;
    // The row's command when someone would take it now.
    int TakenCommand(const VorelACC::AcceleratorDef& row, CCmdTarget& target);
    void Send(const VorelACC::AcceleratorDef& row, CCmdTarget& target);
    // The keys the context gives each command of the window's menus.
    static void ShowKeysInMenusOf(const QWidget& window, int context);
    // The frame's target where the widget is, else the main window's.
    CCmdTarget& TargetFor(const QWidget* widget) const;

    QPointer<QMainWindow> m_window;
    CCmdTarget& m_target;
    QSet<QWidget*> m_exempt;
    QHash<const QWidget*, CCmdTarget*> m_frames;
    QHash<const QWidget*, int> m_frameContexts;
    CCmdTarget* m_pPendingTarget = nullptr;
    // The override taken: its key press sends this row.
    const VorelACC::AcceleratorDef* m_pPending = nullptr;
    VorelACC::Key m_pendingKey;
};
