/*
 * Follows one press until the pointer has moved far enough to be a drag, then turns the release
 * into edits of the bars. The constructors record what is dragged and where the press was, Move
 * decides whether it is a drag, and Drop picks between removing, adding to a menu and inserting.
 * The edits themselves go through VUICommandBars.
 */
#include "platform/ui/commandbars/CommandDragGesture.h"

#include <QApplication>
#include <QToolBar>

#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/VUICommandBars.h"

CommandDragGesture::CommandDragGesture(VUICommandBars& bars, UINT command, const QPoint& press)
    : m_bars(bars), m_nCommand(command), m_press(press)
{
}

CommandDragGesture::CommandDragGesture(VUICommandBars& bars, QToolBar& bar, int index, const QPoint& press)
    : m_bars(bars), m_nCommand(0), m_pFrom(&bar), m_nFromIndex(index), m_press(press)
{
    // The command stays 0 when the bar or the index yields no control, and Drop then changes
    // nothing.
    if (const CXTPCommandBar* commandBar = bars.GetCommandBar(bar))
        if (const CXTPControl* control = commandBar->GetAt(index))
            m_nCommand = control->GetID();
}

void CommandDragGesture::Move(const QPoint& global)
{
    // Once set, the flag stays set, so coming back to the press point is still a drag. The
    // distance is the sum of both axes: 6 right and 4 down count as 10.
    if (!m_bDragging && (global - m_press).manhattanLength() >= QApplication::startDragDistance())
        m_bDragging = true;
}

bool CommandDragGesture::Drop(const QPoint& global)
{
    // The release point counts as a move too, so a drag is recognised even if Move was not called
    // before.
    Move(global);
    if (!m_bDragging || m_nCommand == 0)
        return false;
    QToolBar* target = m_bars.ToolBarOf(QApplication::widgetAt(global));
    if (!target)
        // Off every bar a button is taken away; a command from a list goes
        // nowhere.
        return m_pFrom && m_bars.RemoveButton(*m_pFrom, m_nFromIndex);
    // A command dropped on a menu of the user's joins its items.
    const int under = m_bars.ControlIndexAt(*target, target->mapFromGlobal(global));
    const CXTPCommandBar* commandBar = m_bars.GetCommandBar(*target);
    // A dragged menu doesn't go into another menu; it falls through and is placed as a button.
    if (under >= 0 && !VUICommandBars::IsMenuControl(m_nCommand) &&
        VUICommandBars::IsUserMenu(commandBar->GetAt(under)->GetID())) {
        if (!m_bars.AddMenuItem(*target, under, m_nCommand))
            return false;
        if (m_pFrom)
            m_bars.RemoveButton(*m_pFrom, m_nFromIndex);
        return true;
    }
    // A menu of the user's from a list is a new one each time.
    if (!m_pFrom && VUICommandBars::IsUserMenu(m_nCommand))
        m_nCommand = m_bars.NewMenuId(m_nCommand >= VUICommandBars::kFirstSplitMenu);
    // The index counts the dragged button while it is still on its bar. For a button at index 2,
    // dropping at 2 or 3 leaves it in place, hence the test below.
    int index = m_bars.DropIndexAt(*target, target->mapFromGlobal(global));
    if (m_pFrom && m_pFrom != target)
        m_bars.RemoveButton(*m_pFrom, m_nFromIndex);
    else if (m_pFrom && (index == m_nFromIndex || index == m_nFromIndex + 1))
        return false;
    return m_bars.InsertButton(*target, index, m_nCommand);
}
