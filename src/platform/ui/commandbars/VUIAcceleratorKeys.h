#pragma once

#include <QKeySequence>

#include "platform/common/VorelACC.h"

class CCmdTarget;
class QKeyEvent;
class QMainWindow;
class QWidget;

// The keyboard-shortcut contexts bound to the program's main window: keys
// pressed there or in its panels (in a modeless window it owns, function keys
// only) send the command the current context
// gives them, unless the focused control edits with that key itself, a
// modal window is up, or no one would take the command.
namespace VorelACC {

// Installs the key handling once, for the window and its panels; commands
// go to the target. Menu items show the keys of their commands.
void InitAccelerators(Contexts& contexts, QMainWindow& window, CCmdTarget& target);
// Forgets the window (it is going away).
void ReleaseAccelerators();
// A frame window of its own whose keys the contexts bind as the main
// window's, its commands going to its target; removed before it goes. Its
// menus show the keys of the context given (none: they show none).
void AddFrameWindow(QWidget* window, CCmdTarget& target, int menuContext = -1);
void RemoveFrameWindow(QWidget* window);
// While exempt, a window's keys are its own.
void ExemptDialog(QWidget* window);
void UnexemptDialog(QWidget* window);
// The command a key press would send now: 0 when the key is not bound
// where the focus is, or nobody takes the command there.
int CommandForKey(QWidget* focus, const QKeyEvent& event);

// A key event as a virtual-key code and modifier bits; the number row's
// shifted symbols count as their digits, the keypad as its own keys.
Key KeyOfEvent(const QKeyEvent& event);
QKeySequence SequenceOf(const Key& key);

} // namespace VorelACC
