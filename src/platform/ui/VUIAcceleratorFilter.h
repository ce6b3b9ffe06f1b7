#pragma once

#include <QObject>
#include <QPointer>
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
    int TakenCommand(const VorelACC::AcceleratorDef& row);
    void Send(const VorelACC::AcceleratorDef& row);

    QPointer<QMainWindow> m_window;
    CCmdTarget& m_target;
    QSet<QWidget*> m_exempt;
    // The override taken: its key press sends this row.
    const VorelACC::AcceleratorDef* m_pPending = nullptr;
    VorelACC::Key m_pendingKey;
};
