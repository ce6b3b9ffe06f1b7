#pragma once

#include <QPoint>
#include <QPointer>

#include "platform/mfc/Types.h"

class QToolBar;
class VUICommandBars;

// Dragging a command in customise mode: a toolbar's button (moved to where
// it is dropped; dropped off every bar, it is taken away) or a command from
// a list (a new button where it is dropped, nothing elsewhere). The drop
// goes before the button under the pointer; a command dropped on a menu of
// the user's goes into it. A menu of the user's from a list is a new one.
class CommandDragGesture
{
public:
    // A command from a list, pressed at the point (screen coordinates).
    CommandDragGesture(VUICommandBars& bars, UINT command, const QPoint& press);
    // The button at the index of a bar.
    CommandDragGesture(VUICommandBars& bars, QToolBar& bar, int index, const QPoint& press);

    UINT GetCommand() const { return m_nCommand; }
    // True once the pointer has moved far enough from the press to drag.
    bool IsDragging() const { return m_bDragging; }
    void Move(const QPoint& global);
    // The drop at the point; true when a bar changed. A press let go
    // before it became a drag changes nothing.
    bool Drop(const QPoint& global);

private:
    VUICommandBars& m_bars;
    UINT m_nCommand;
    QPointer<QToolBar> m_pFrom;
    int m_nFromIndex = -1;
    QPoint m_press;
    bool m_bDragging = false;
};
