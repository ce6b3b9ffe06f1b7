/*
 * Turns mouse presses, keys, focus changes and footer messages into changes of cell state and
 * moves of one edit position, m_nEditRow and m_nEditColumn. Keyboard input belongs either to the
 * cells or to the footer, and m_bFooterHasFocus tells which; when the footer takes over, the edit
 * row becomes -1 and the selection is dropped. Key moves and footer takeovers commit open editors
 * before they change the position. A footer change is written to the rows that are ticked and
 * whose cell in that column is enabled, and the cells it writes are marked modified.
 */
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "settings/AppAttributesMgr.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"
#include "web/sitemanager/ui/tools/WebToolsListModel.h"

// The list's mouse, keys, focus and the messages its cell editors send.

// Mouse.

void WebToolsListCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        QTreeView::mousePressEvent(event);
        return;
    }
    m_EventModifiers = event->modifiers();
    const QPoint point = event->position().toPoint();
    int row = -1;
    int column = -1;
    // A press that hits no cell ends here: it neither moves the edit position nor reaches the base
    // class.
    if (!HitTestCell(point, row, column))
        return;
    // Cleared when an edit or a dialog button is opened, so that the base class does not process
    // the same press after it.
    bool defaultProcessing = true;
    if (row >= 0 && column >= 0)
    {
        // The position moves even if the cell is disabled, so the next key press starts from the
        // clicked cell.
        m_nEditRow = row;
        m_nEditColumn = column;
        CellState* cells = GetRowCells(row);
        if (cells && cells[column].enabled)
        {
            const QRect cell = GetCellRect(row, column);
            switch (m_pHeader->GetColumnKind(column))
            {
            case ColumnKind::CheckBox:
            {
                // With the check boxes hidden, a press in the tick column only selects the cell.
                if (column == TickColumn && !m_pHeader->GetShowCheckBoxes())
                    break;
                QRect box = GetCheckRect(cell.topLeft());
                // The box is shifted right by the row's indent, in the tick column alone. With an
                // indent of 16 the box is hit 16 pixels further right.
                if (column == TickColumn && GetRowIndent(row) > 0)
                    box.translate(GetRowIndent(row), 0);
                if (!HitCheckBox(box, point, row))
                    break;
                // A true result means the range was handled, so the single toggle and SelectCell
                // below are both skipped and only the base class sees the press.
                if (ToggleTickRange(row, column))
                {
                    QTreeView::mousePressEvent(event);
                    return;
                }
                InvertCheck(row, column);
                break;
            }
            case ColumnKind::ComboBox:
                OpenCombo(row, column);
                break;
            case ColumnKind::Edit:
            case ColumnKind::CustomEdit:
                if (m_pHeader->IsInPlaceEditable(column) && CanEditCell(row, column))
                {
                    OpenEdit(row, column);
                    defaultProcessing = false;
                }
                break;
            case ColumnKind::DialogButton:
                OpenDialogButton(row, column);
                defaultProcessing = false;
                break;
            case ColumnKind::RadioButton:
                // A radio that is already on ignores the press, so a click can move the choice
                // within a group but not clear it.
                if (GetCheckRect(cell.topLeft()).contains(point) && cells[column].value == 0)
                {
                    const int group = m_pHeader->GetRadioGroup(column);
                    // Clears the whole group, the clicked column included, before setting that
                    // one. With columns 2, 3 and 4 in a group and 3 on, a click on 4 leaves 0, 0,
                    // 1, all three marked modified. The hook runs after that, so it sees the
                    // finished row.
                    for (int other = 0; other < GetColumnCount(); ++other)
                        if (m_pHeader->GetColumnKind(other) == ColumnKind::RadioButton &&
                            m_pHeader->GetRadioGroup(other) == group)
                        {
                            cells[other].value = 0;
                            cells[other].modified = 1;
                        }
                    cells[column].value = 1;
                    OnRadioChanged(row, column, cells, 1, false, false);
                    RedrawRow(row);
                }
                break;
            }
        }
    }
    SelectCell(row, column);
    if (defaultProcessing)
        QTreeView::mousePressEvent(event);
}

void WebToolsListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_EventModifiers = event->modifiers();
    const QPoint point = event->position().toPoint();
    int row = -1;
    int column = -1;
    // Only a check box tick column of an existing row reacts; a double click elsewhere is just
    // accepted at the end.
    if (event->button() == Qt::LeftButton && HitTestCell(point, row, column) && row >= 0 &&
        row < GetRowCount(false) && column == TickColumn &&
        m_pHeader->GetColumnKind(TickColumn) == ColumnKind::CheckBox)
    {
        CellState* cells = GetRowCells(row);
        if (cells && cells[TickColumn].enabled)
        {
            QRect box = GetCheckRect(GetCellRect(row, 0).topLeft());
            if (GetRowIndent(row) > 0)
                box.translate(GetRowIndent(row), 0);
            const bool onBox = m_pHeader->GetShowCheckBoxes() && box.contains(point);
            if (onBox)
                // The second press of the double click toggled the box back:
                // a double click on the box toggles it once, as one click.
                InvertCheck(row, column);
            else
            {
                // The edit position is set before the hook runs, so code reached from it finds the
                // double-clicked row there.
                m_nEditRow = row;
                m_nEditColumn = column;
                OnRowDoubleClicked(row);
            }
        }
    }
    // The view's own double click would press once more.
    event->accept();
}

// Keys.

bool WebToolsListCtrl::IsCtrlAlone(Qt::KeyboardModifiers modifiers) const
{
    // Shift cancels the Ctrl meaning; Alt is not tested, so Ctrl+Alt still counts.
    return (modifiers & Qt::ControlModifier) && !(modifiers & Qt::ShiftModifier);
}

// Offers the keyboard to the footer at the edit column, or at column 0 if there is none. The
// result comes back in focused; when it is false nothing has changed and the caller must choose
// the edit row itself.
void WebToolsListCtrl::FocusFooterOnEditColumn(bool& focused)
{
    focused = false;
    if (!m_pFooter->IsFooterEnabled())
        return;
    focused = m_pFooter->FocusColumn(std::max(0, m_nEditColumn));
    if (focused)
    {
        m_bFooterHasFocus = true;
        m_nEditRow = -1;
        SelectCell(-1, -1);
    }
}

// Shared key handler for the list and for the editors that forward their keys. True means the key
// is used up, false leaves it to the caller's base class. Cases that set handled and break go on
// to the common end, which selects the cell and opens its editor; cases that return skip that
// step.
bool WebToolsListCtrl::OnKeyDownMsg(int key, Qt::KeyboardModifiers modifiers)
{
    m_EventModifiers = modifiers;
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    const bool ctrlAlone = IsCtrlAlone(modifiers);
    // This is -1 for an empty list, which the cases below test for or clamp.
    const int lastRow = GetRowCount(false) - 1;
    const int lastColumn = GetColumnCount() - 1;
    bool handled = false;
    switch (key)
    {
    case Qt::Key_Tab:
        // An empty list has no cell to step to, so Tab goes straight to the owner, with shift
        // giving the direction.
        if (lastRow < 0)
        {
            if (WebToolsListOwner* owner = GetOwner())
                owner->OnListChangeFocus(shift);
            m_nEditRow = 0;
            m_nEditColumn = 0;
            return true;
        }
        // While the footer has the keyboard, Tab steps between its controls and is used up even if
        // no further column is found.
        if (m_bFooterHasFocus)
        {
            const int column = m_pFooter->MoveFocus(!shift);
            if (column >= 0)
                ScrollCellIntoView(GetCellRect(0, column), true, false, true, false);
            return true;
        }
        // Without an edit row, Tab in either direction starts at the first cell.
        if (m_nEditRow < 0)
        {
            CommitEditors();
            m_nEditRow = 0;
            m_nEditColumn = 0;
            handled = true;
            break;
        }
        if (modifiers & Qt::ControlModifier)
            return false;
        CommitEditors();
        // Tab stays within the row. With lastColumn 5, Tab from 5 gives 6, which is out of range,
        // so the column returns to 5 and the owner is told to move the focus on. Shift+Tab from 0
        // gives -1 and returns to 0 in the same way.
        m_nEditColumn += shift ? -1 : 1;
        if (m_nEditColumn >= 0 && m_nEditColumn <= lastColumn)
        {
            ScrollRowIntoView(m_nEditRow, m_nEditColumn);
            handled = true;
            break;
        }
        m_nEditColumn = shift ? 0 : lastColumn;
        if (WebToolsListOwner* owner = GetOwner())
            owner->OnListChangeFocus(shift);
        return true;
    // Enter and Page Down act as Down and move by one row.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown:
    case Qt::Key_Down:
    {
        if (m_bFooterHasFocus)
            return true;
        CommitEditors();
        bool focused = false;
        if (!ctrlAlone)
        {
            // The footer comes after the last row, so it is tried before the row is clamped.
            if (m_nEditRow >= lastRow)
                FocusFooterOnEditColumn(focused);
            // With lastRow 9, row -1 becomes 0 and row 4 becomes 5, while row 9 stays at 9 if the
            // footer did not take the focus. An empty list gives 0.
            if (!focused)
                m_nEditRow = std::min(std::max(m_nEditRow, -1) + 1, std::max(lastRow, 0));
        }
        else
        {
            // Ctrl jumps to the footer from any row and falls back to the last row.
            FocusFooterOnEditColumn(focused);
            if (!focused)
                m_nEditRow = lastRow;
        }
        if (!focused)
            ScrollRowIntoView(m_nEditRow, m_nEditColumn);
        handled = true;
        break;
    }
    case Qt::Key_Space:
    {
        if (m_bFooterHasFocus)
            return true;
        CellState* cells = GetRowCells(m_nEditRow);
        // Without an enabled cell at the edit position, Space is left to the caller.
        if (!cells || m_nEditColumn < 0 || m_nEditColumn > lastColumn || !cells[m_nEditColumn].enabled ||
            m_nEditRow > lastRow)
            return false;
        const ColumnKind kind = m_pHeader->GetColumnKind(m_nEditColumn);
        if (kind == ColumnKind::CheckBox)
        {
            // Shift+Space in the tick column tries a range first; if that reports false, the
            // single cell is toggled instead.
            if (!(m_nEditColumn == TickColumn && shift && ToggleTickRange(m_nEditRow, m_nEditColumn)))
                InvertCheck(m_nEditRow, m_nEditColumn);
            return true;
        }
        if (kind == ColumnKind::RadioButton)
        {
            const int value = cells[m_nEditColumn].value ? 0 : 1;
            cells[m_nEditColumn].value = value;
            OnRadioChanged(m_nEditRow, m_nEditColumn, cells, value, false, false);
            RedrawRow(m_nEditRow);
            return true;
        }
        // Other kinds of column leave Space to the caller, so that it can be typed into an open
        // edit.
        return false;
    }
    case Qt::Key_PageUp:
    case Qt::Key_Up:
        if (m_bFooterHasFocus)
        {
            m_bFooterHasFocus = false;
            // Placed one past the end so that the step below lands on the last row: with lastRow
            // 9, 10 becomes 9. With Ctrl the result is row 0 regardless.
            m_nEditRow = lastRow + 1;
            m_nEditColumn = std::max(0, m_pFooter->GetFocusColumn());
            setFocus();
        }
        CommitEditors();
        m_nEditRow = ctrlAlone ? 0 : std::max(0, m_nEditRow - 1);
        ScrollRowIntoView(m_nEditRow, m_nEditColumn);
        handled = true;
        break;
    case Qt::Key_End:
    {
        // Plain End, like plain Home below, is not used up, so an edit can move its cursor with
        // it.
        if (!ctrlAlone)
            return false;
        CommitEditors();
        m_nEditColumn = lastColumn;
        bool focused = false;
        FocusFooterOnEditColumn(focused);
        if (!focused)
            m_nEditRow = lastRow;
        // Runs even if the footer took the focus, which brings the last column into view in both
        // cases.
        ScrollCellIntoView(GetCellRect(lastRow, lastColumn), true, true, true, true);
        handled = true;
        break;
    }
    case Qt::Key_Home:
        if (!ctrlAlone)
            return false;
        if (m_bFooterHasFocus)
        {
            // The flag must be cleared, or the common end would only repaint the footer instead of
            // selecting the first cell.
            m_bFooterHasFocus = false;
            setFocus();
        }
        CommitEditors();
        m_nEditRow = 0;
        m_nEditColumn = 0;
        ScrollRowIntoView(0, 0);
        handled = true;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The footer is laid out again, but the key itself still goes to the caller.
        LayoutFooter();
        return false;
    default:
        return false;
    }
    if (handled)
    {
        if (!m_bFooterHasFocus)
        {
            // An editor inside the list that already has the focus keeps it; the list takes it
            // only from outside.
            if (!hasFocus() && !isAncestorOf(QApplication::focusWidget()))
                setFocus();
            SelectCell(m_nEditRow, m_nEditColumn);
            OpenCellEditor(m_nEditRow, m_nEditColumn);
        }
        else
            m_pFooter->update();
    }
    return handled;
}

void WebToolsListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDownMsg(event->key(), event->modifiers()))
    {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// Tab is caught here because QWidget's event handling can turn it into a focus change before
// keyPressEvent is called. Qt reports Shift+Tab as Backtab, which is translated since OnKeyDownMsg
// knows only Tab.
bool WebToolsListCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        {
            Qt::KeyboardModifiers modifiers = key->modifiers();
            if (key->key() == Qt::Key_Backtab)
                modifiers |= Qt::ShiftModifier;
            if (OnKeyDownMsg(Qt::Key_Tab, modifiers))
            {
                key->accept();
                return true;
            }
        }
    }
    return QTreeView::event(event);
}

void WebToolsListCtrl::focusInEvent(QFocusEvent* event)
{
    QTreeView::focusInEvent(event);
    if (WebToolsListOwner* owner = GetOwner())
        owner->EnableActionButtons(HasCurrentRow());
    // On entry without a current or edit row, the position starts at row 0 and keeps a current
    // column if there is one.
    if (m_nEditRow < 0 && m_nCurrentRow < 0 && GetRowCount(false) > 0)
    {
        m_nEditRow = 0;
        SelectCell(0, m_nCurrentColumn < 0 ? 0 : m_nCurrentColumn);
    }
    if (m_nCurrentColumn > 0)
        ScrollCellIntoView(GetCellRect(m_nCurrentRow, m_nCurrentColumn), true, true, true, true);
    viewport()->update();
    LayoutFooter();
}

void WebToolsListCtrl::focusOutEvent(QFocusEvent* event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void WebToolsListCtrl::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    CommitEditors();
    LayoutFooter();
}

void WebToolsListCtrl::scrollContentsBy(int dx, int dy)
{
    // Editors are committed before the rows move beneath them.
    CommitEditors();
    QTreeView::scrollContentsBy(dx, dy);
    // Vertical scrolling leaves the columns where they are, so only a horizontal move needs a new
    // footer layout.
    if (dx)
        LayoutFooter();
}

void WebToolsListCtrl::wheelEvent(QWheelEvent* event)
{
    QTreeView::wheelEvent(event);
    CommitEditors();
    LayoutFooter();
}

// Footer messages.

void WebToolsListCtrl::OnEditChangeMsg(int column, QLineEdit* edit)
{
    // The text is copied once up front, so every row is given the same value. The column indexes
    // the cells directly and must be a valid list column.
    const CString text(edit->text());
    bool changed = false;
    for (int row = 0; row < GetRowCount(false); ++row)
    {
        CellState* cells = GetRowCells(row);
        if (!cells || !cells[TickColumn].value || !cells[column].enabled)
            continue;
        // Each row can refuse the text by itself; the others still take it.
        if (!CanApplyFooterText(row, column, cells, text))
            continue;
        cells[column].modified = 1;
        SetItemText(row, column, text);
        changed = true;
    }
    // The hook runs once for the whole change, and not at all if no row took the text.
    if (changed)
        OnFooterTextApplied(text, column);
    viewport()->update();
}

void WebToolsListCtrl::OnComboSelChangeMsg(int column, int selection)
{
    auto* combo = dynamic_cast<QComboBox*>(m_pFooter->GetColumnControl(column));
    if (!combo || combo->currentIndex() < 0)
        return;
    // The text is looked up by the selection passed in, and both it and the index are stored in
    // each cell.
    const CString text(combo->itemText(selection));
    bool changed = false;
    for (int row = 0; row < GetRowCount(false); ++row)
    {
        CellState* cells = GetRowCells(row);
        if (!cells || !cells[TickColumn].value || !cells[column].enabled)
            continue;
        if (!CanApplyComboChange(row, column, cells, true, combo))
            continue;
        cells[column].modified = 1;
        cells[column].comboSelection = selection;
        SetItemText(row, column, text);
        changed = true;
    }
    UpdateFooter(column);
    viewport()->update();
    if (changed)
        OnFooterComboApplied(selection, column, combo);
}

void WebToolsListCtrl::OnLocalComboSelChangeMsg(int slot, int selection)
{
    OnInPlaceComboSelChange(slot, selection);
}

void WebToolsListCtrl::OnCheckChangeMsg(int column, int value)
{
    OnTidyControlsMsg(column);
    // The tick column decides which rows a footer change reaches, so its own change is not spread
    // over the rows here.
    if (column == TickColumn)
    {
        viewport()->update();
        return;
    }
    // True until a row has been changed. With rows 2 and 5 ticked, the hook gets true for 2 and
    // false for 5; if it is still true after the loop, no row was written and the footer hooks are
    // skipped.
    bool first = true;
    for (int row = 0; row < GetRowCount(false); ++row)
    {
        CellState* cells = GetRowCells(row);
        if (!cells || !cells[TickColumn].value || !cells[column].enabled)
            continue;
        cells[column].modified = 1;
        cells[column].value = value;
        OnCheckChanged(row, column, cells, value, true, first);
        first = false;
    }
    UpdateFooter(column);
    if (!first)
    {
        if (m_pHeader->GetColumnKind(column) == ColumnKind::CheckBox)
        {
            OnFooterCheckApplied(value, column, true);
            UpdateHeaderCheck(column);
        }
        else
            OnFooterValueApplied(value, column, true);
    }
    viewport()->update();
}

void WebToolsListCtrl::OnRadioChangeMsg(int, int) {}

// Switching a footer radio on clears the rest of its group, in the footer and in the ticked rows,
// before this column is set, so OnRadioChanged runs on rows whose group is already settled. A
// value of 0 leaves the rows as they are.
void WebToolsListCtrl::HandleRadioChange(int column, int value)
{
    if (value)
    {
        OnTidyControlsMsg(column);
        const int group = m_pHeader->GetRadioGroup(column);
        for (int other = 0; other < GetColumnCount(); ++other)
        {
            if (other == column || m_pHeader->GetColumnKind(other) != ColumnKind::RadioButton ||
                m_pHeader->GetRadioGroup(other) != group)
                continue;
            // The footer's radios are separate controls, so the others in the group have to be
            // switched off by hand.
            if (auto* radio = dynamic_cast<WTFCCheckBox*>(m_pFooter->GetColumnControl(other)))
                radio->SetOn(false);
            for (int row = 0; row < GetRowCount(false); ++row)
                if (CellState* cells = GetRowCells(row); cells && cells[TickColumn].value && cells[other].enabled)
                {
                    cells[other].value = 0;
                    cells[other].modified = 1;
                }
        }
        for (int row = 0; row < GetRowCount(false); ++row)
            if (CellState* cells = GetRowCells(row); cells && cells[TickColumn].value && cells[column].enabled)
            {
                cells[column].value = 1;
                cells[column].modified = 1;
                OnRadioChanged(row, column, cells, value, true, true);
            }
    }
    UpdateFooter(column);
    OnFooterValueApplied(1, column, false);
    viewport()->update();
}

void WebToolsListCtrl::OnDialogChangeMsg(int column, QWidget* button)
{
    // The button inside a cell sends InPlaceButtonId instead of a column, so the real column comes
    // from the edit position. CallDialogButton still gets the id as sent and can tell the two
    // apart.
    const bool inPlace = column == InPlaceButtonId;
    const int realColumn = inPlace ? m_nEditColumn : column;
    // A false result means nothing is marked modified.
    if (!CallDialogButton(m_pHeader->GetColumnSlot(realColumn), column, button))
        return;
    // The button in a cell marks its own row alone; a footer button marks the ticked rows with an
    // enabled cell.
    if (inPlace)
    {
        if (CellState* cells = GetRowCells(m_nEditRow); cells && realColumn >= 0)
            cells[realColumn].modified = 1;
    }
    else
        for (int row = 0; row < GetRowCount(false); ++row)
            if (CellState* cells = GetRowCells(row); cells && cells[TickColumn].value && cells[realColumn].enabled)
                cells[realColumn].modified = 1;
    viewport()->update();
}

// Hands the keyboard to the footer at the given column. The commit comes first, while the edit
// position still names the cell being edited.
void WebToolsListCtrl::OnTidyControlsMsg(int column)
{
    CommitEditors();
    m_pFooter->SetFocusColumn(column);
    m_bFooterHasFocus = true;
    m_nEditRow = -1;
    m_nEditColumn = -1;
    SelectCell(-1, -1);
}

int WebToolsListCtrl::OnPreActivationFtComboMsg(int)
{
    return 0;
}
