/*
 * Gives a tree control a selection of several rows, worked by mouse, keyboard and code. It keeps
 * two records: the ordered list m_selected, with the set m_listed for quick lookup, and the set
 * m_looking of rows that look selected, which is copied to Qt's selection model. Presses and keys
 * mostly reach MoveCaret, which calls OnSelChanging, moves the look and the current row, then
 * calls OnSelChanged to settle the selection from the modifiers held. ForgetTree must drop a row
 * from every record before the row is destroyed.
 */
#include "ui/controls/DragDropMultiselectTreeCtrl.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The modifiers of the event being handled, put back when it is done.
class ModifierScope
{
public:
    // Reads the old value before writing the new one, so nested scopes unwind to what each found.
    // The referenced slot must outlive the scope.
    ModifierScope(Qt::KeyboardModifiers& slot, Qt::KeyboardModifiers value) : m_slot(slot), m_old(slot)
    {
        m_slot = value;
    }
    ~ModifierScope() { m_slot = m_old; }

private:
    Qt::KeyboardModifiers& m_slot;
    Qt::KeyboardModifiers m_old;
};

} // namespace

DragDropMultiselectTreeCtrl::DragDropMultiselectTreeCtrl(QWidget* parent) : VUIDragDropTreeCtrl(parent)
{
    // The rows' selected look is set by this control alone.
    setSelectionMode(QAbstractItemView::NoSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemCollapsed, this, &DragDropMultiselectTreeCtrl::OnCollapsed);
    // Rows going away with an ancestor, or all at once, leave nothing
    // dangling.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                // The signal comes before the rows go, so the items can still be found by index
                // and their children walked.
                for (int row = first; row <= last; ++row)
                    ForgetTree(itemFromIndex(model()->index(row, 0, parent)));
            });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // A reset drops everything at once, without calling OnRowForgotten for the single rows.
        m_selected.clear();
        m_listed.clear();
        m_looking.clear();
        m_pFocusRow = nullptr;
        m_pAnchorRow = nullptr;
    });
}

DragDropMultiselectTreeCtrl::~DragDropMultiselectTreeCtrl()
{
    // Rows removed while the base class is torn down would otherwise reach the handlers above
    // after the sets and the list are gone.
    disconnect(model(), nullptr, this, nullptr);
}

// Changes the look only; the list of selected rows is not touched. m_looking decides and the
// selection model follows it, so a call that changes nothing stops at once. Within a batch just
// the set changes, and EndLookUpdate brings the model up to date.
void DragDropMultiselectTreeCtrl::SetStateSelected(QTreeWidgetItem* row, bool selected)
{
    if (!row || (m_looking.count(row) != 0) == selected)
        return;
    if (selected)
        m_looking.insert(row);
    else
        m_looking.erase(row);
    if (m_nLookBatch > 0) {
        m_bLookChanged = true;
        return;
    }
    const QModelIndex index = indexFromItem(row);
    if (index.isValid())
        selectionModel()->select(index, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                            QItemSelectionModel::Rows);
}

// Batches nest: with the count at 2, the first call lowers it to 1 and returns, and the second
// does the work. A call with no batch open is ignored.
void DragDropMultiselectTreeCtrl::EndLookUpdate()
{
    if (m_nLookBatch == 0 || --m_nLookBatch > 0 || !m_bLookChanged)
        return;
    m_bLookChanged = false;
    QItemSelection looks;
    for (QTreeWidgetItem* row : m_looking) {
        const QModelIndex index = indexFromItem(row);
        if (index.isValid())
            looks.select(index, index);
    }
    // Replaces the model's whole selection in one step, instead of one change for each row.
    selectionModel()->select(looks, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool DragDropMultiselectTreeCtrl::IsRowStateSelected(QTreeWidgetItem* row) const
{
    return row && m_looking.count(row) != 0;
}

void DragDropMultiselectTreeCtrl::SelectRow(QTreeWidgetItem* row)
{
    if (!row)
        return;
    // The set's insert tells whether the row is new, so a row selected twice is listed once and
    // keeps its place.
    if (m_listed.insert(row).second)
        m_selected.push_back(row);
    SetStateSelected(row, true);
    m_pFocusRow = row;
}

void DragDropMultiselectTreeCtrl::DeselectRow(QTreeWidgetItem* row)
{
    RemoveFromList(row);
    SetStateSelected(row, false);
    // The focus row is cleared whichever row was given, even if it was another one.
    m_pFocusRow = nullptr;
}

void DragDropMultiselectTreeCtrl::SetRowState(QTreeWidgetItem* row, unsigned state, unsigned mask)
{
    if (!row)
        return;
    // A row is listed only if both state and mask carry kSelected; any other pair takes it off the
    // list. The look changes only if the mask has the bit.
    const bool selected = (state & kSelected) && (mask & kSelected);
    if (selected) {
        if (m_listed.insert(row).second)
            m_selected.push_back(row);
    } else {
        RemoveFromList(row);
    }
    if (mask & kSelected)
        SetStateSelected(row, selected);
}

// Cuts the list down to the given row, but does not add it: from A, B, C, asking for B leaves B,
// and asking for an unlisted D leaves nothing. Callers that want the row selected must list it
// first. Null clears the list and leaves the current row where it is.
void DragDropMultiselectTreeCtrl::SelectOnly(QTreeWidgetItem* row)
{
    std::vector<QTreeWidgetItem*> kept;
    for (QTreeWidgetItem* listed : m_selected) {
        if (listed == row)
            kept.push_back(listed);
        else
            SetStateSelected(listed, false);
    }
    m_selected.swap(kept);
    m_listed.clear();
    m_listed.insert(m_selected.begin(), m_selected.end());
    m_pFocusRow = row;
    // NoUpdate moves the current row without letting Qt change the looks kept here.
    if (row)
        selectionModel()->setCurrentIndex(indexFromItem(row), QItemSelectionModel::NoUpdate);
}

// Selects the rows between two ends and deselects the other rows the walk meets. With rows A to E,
// the ends D and B give B, C and D, since whichever end comes first opens the range and the other
// closes it. A null end takes the other's value, and two nulls deselect every row walked.
void DragDropMultiselectTreeCtrl::SelectRange(QTreeWidgetItem* from, QTreeWidgetItem* to)
{
    if (!from)
        from = to;
    if (!to)
        to = from;
    bool inside = false;
    BeginLookUpdate();
    for (QTreeWidgetItem* row = GetFirstVisible(); row; row = GetNextVisible(row)) {
        const bool end = row == from || row == to;
        const bool selected = inside || end;
        // Equal ends must not switch this on, or the range would run on from that single row to
        // the last one.
        if (end && from != to)
            inside = !inside;
        SetRowState(row, selected ? kSelected : 0, kSelected);
    }
    EndLookUpdate();
}

void DragDropMultiselectTreeCtrl::DeleteRow(QTreeWidgetItem* row)
{
    if (!row)
        return;
    // Deleting a row deletes its children too, so the whole branch is forgotten while its pointers
    // can still be followed.
    ForgetTree(row);
    delete row;
}

bool DragDropMultiselectTreeCtrl::IsRowSelected(QTreeWidgetItem* row) const
{
    return row && m_listed.count(row) != 0;
}

QTreeWidgetItem* DragDropMultiselectTreeCtrl::GetSelectedAt(int index) const
{
    // Counts in the order in which rows were listed. GetFirstSelected and its companions instead
    // go down or up the visible rows and judge by the look, so the two ways can give different
    // rows.
    return index >= 0 && index < GetSelectedCount() ? m_selected[std::size_t(index)] : nullptr;
}

QTreeWidgetItem* DragDropMultiselectTreeCtrl::GetFirstSelected() const
{
    for (QTreeWidgetItem* row = GetFirstVisible(); row; row = GetNextVisible(row))
        if (IsRowStateSelected(row))
            return row;
    return nullptr;
}

QTreeWidgetItem* DragDropMultiselectTreeCtrl::GetNextSelected(QTreeWidgetItem* row) const
{
    for (row = GetNextVisible(row); row; row = GetNextVisible(row))
        if (IsRowStateSelected(row))
            return row;
    return nullptr;
}

QTreeWidgetItem* DragDropMultiselectTreeCtrl::GetPrevSelected(QTreeWidgetItem* row) const
{
    for (row = GetPrevVisible(row); row; row = GetPrevVisible(row))
        if (IsRowStateSelected(row))
            return row;
    return nullptr;
}

void DragDropMultiselectTreeCtrl::InvalidateSelection()
{
    QRect area;
    for (QTreeWidgetItem* row : m_selected)
        area |= visualItemRect(row);
    // The area is one rectangle round all listed rows, so rows between them are repainted as well.
    // It is stretched from the viewport's left edge to beyond its right one.
    if (!area.isEmpty())
        viewport()->update(area.adjusted(-area.left(), 0, viewport()->width(), 0));
}

bool DragDropMultiselectTreeCtrl::NotifySelChanging(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, const QPoint&)
{
    emit SelChanging(oldRow, newRow, ActionMouse);
    return OnSelChanging(oldRow, newRow, ActionMouse);
}

void DragDropMultiselectTreeCtrl::NotifySelChanged(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow)
{
    // ActionCode keeps OnSelChanged from reducing the selection to the new row, so a row just
    // toggled with Ctrl leaves the others selected. Shift still selects a range.
    OnSelChanged(oldRow, newRow, ActionCode);
    emit SelChanged(oldRow, newRow, ActionCode);
}

QRect DragDropMultiselectTreeCtrl::GetLabelRect(QTreeWidgetItem* row) const
{
    const QRect item = visualItemRect(row);
    // The label is the text's width plus 6 pixels, at most the item's width: a text 60 wide gives
    // 66.
    const int width = fontMetrics().horizontalAdvance(row->text(0)) + 6;
    return QRect(item.left(), item.top(), std::min(width, item.width()), item.height());
}

// Reports which part of a row lies under the point; the row argument may be null. Left of the
// item, the nearest indentation step is the button if the row has children or shows an indicator.
// With the item at x = 40 and an indentation of 20, x = 25 hits the button and x = 10 the indent.
unsigned DragDropMultiselectTreeCtrl::HitTest(const QPoint& point, QTreeWidgetItem** row) const
{
    QTreeWidgetItem* item = itemAt(point);
    if (row)
        *row = item;
    if (!item)
        return HitNowhere;
    const QRect rect = visualItemRect(item);
    if (point.x() < rect.left()) {
        const bool button = item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator || item->childCount() > 0;
        return button && point.x() >= rect.left() - indentation() ? HitOnButton : HitOnIndent;
    }
    return point.x() <= GetLabelRect(item).right() ? HitOnLabel : HitOnItemRight;
}

// A null row or the current row gives false with no signal sent. True from OnSelChanging also
// stops the move, though SelChanging has been emitted by then.
bool DragDropMultiselectTreeCtrl::MoveCaret(QTreeWidgetItem* row, int action)
{
    QTreeWidgetItem* old = currentItem();
    if (!row || row == old)
        return false;
    emit SelChanging(old, row, action);
    if (OnSelChanging(old, row, action))
        return false;
    // What the tree does itself: the caret carries the selected look.
    SetStateSelected(old, false);
    // OnSelChanging must run before these looks change, because it notes whether the old row
    // looked selected.
    SetStateSelected(row, true);
    // The current row moves before OnSelChanged, so handlers called from there on already see the
    // new one.
    selectionModel()->setCurrentIndex(indexFromItem(row), QItemSelectionModel::NoUpdate);
    scrollToItem(row);
    OnSelChanged(old, row, action);
    emit SelChanged(old, row, action);
    return true;
}

bool DragDropMultiselectTreeCtrl::OnSelChanging(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action)
{
    viewport()->update();
    m_bOldWasSelected = IsRowStateSelected(oldRow);
    if ((m_modifiers & Qt::ShiftModifier) && action == ActionKeyboard && IsRowStateSelected(newRow))
        m_bOldWasSelected = false;
    return false;
}

// Settles the selection after a move. Without Shift the new row becomes the anchor; with Shift the
// anchor stays, so from row 2, going to row 5 and then to row 3 leaves 2 and 3 selected. A plain
// mouse or keyboard move selects the new row alone. Ctrl with the mouse leaves the list as it is.
void DragDropMultiselectTreeCtrl::OnSelChanged(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action)
{
    const bool shift = m_modifiers & Qt::ShiftModifier;
    const bool ctrl = m_modifiers & Qt::ControlModifier;
    if (!shift)
        m_pAnchorRow = newRow;
    if (!ctrl || action != ActionMouse) {
        if (shift) {
            SelectRange(m_pAnchorRow, newRow);
        } else if (action != ActionCode) {
            // The row must be listed before SelectOnly, which keeps it only if it finds it in the
            // list.
            SetRowState(newRow, kSelected, kSelected);
            SelectOnly(newRow);
        }
        return;
    }
    if (oldRow && m_bOldWasSelected) {
        // Gives back the look that MoveCaret has just taken from the old row.
        SetStateSelected(oldRow, true);
        viewport()->update();
    }
}

// Handles the clicks that MoveCaret does not cover; true means that the press is finished. The
// Ctrl branch answers false even after toggling a row, so OnLButtonDown goes on to its own hit
// test.
bool DragDropMultiselectTreeCtrl::OnClick(const QPoint& point, Qt::KeyboardModifiers modifiers)
{
    QTreeWidgetItem* row = nullptr;
    const unsigned hit = HitTest(point, &row);
    if (modifiers & Qt::ControlModifier) {
        if (row && (hit & HitOnItemRight)) {
            NotifySelChanging(row, row, point);
            SetRowState(row, IsRowSelected(row) ? 0 : kSelected, kSelected);
            NotifySelChanged(row, row);
            viewport()->update(visualItemRect(row));
        }
        return false;
    }
    // MoveCaret ignores a row that is already current, so a plain click on the focus row is
    // handled here to reduce several selected rows to that one.
    if (!(modifiers & Qt::ShiftModifier) && row && row == m_pFocusRow && (hit & HitOnItemRight) &&
        GetSelectedCount() > 1) {
        QTreeWidgetItem* focus = m_pFocusRow;
        NotifySelChanging(focus, focus, point);
        SelectOnly(focus);
        NotifySelChanged(focus, focus);
        viewport()->update();
        return true;
    }
    return false;
}

void DragDropMultiselectTreeCtrl::OnLButtonDown(const QPoint& point, Qt::KeyboardModifiers modifiers)
{
    if (OnClick(point, modifiers))
        return;
    QTreeWidgetItem* row = nullptr;
    const unsigned hit = HitTest(point, &row);
    // HitTest reports a button only together with an item, so the row is not null here.
    if (hit & HitOnButton)
        row->setExpanded(!row->isExpanded());
    else if (hit & HitOnLabel)
        MoveCaret(row, ActionMouse);
}

void DragDropMultiselectTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    // OnSelChanging and OnSelChanged read the modifiers from the member, so it must hold this
    // event's keys until the handler returns.
    const ModifierScope scope(m_modifiers, event->modifiers());
    const QPoint point = event->position().toPoint();
    BeginPress(point, event->buttons());
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(point, event->modifiers());
    } else if (event->button() == Qt::RightButton) {
        QTreeWidgetItem* row = nullptr;
        const unsigned hit = HitTest(point, &row);
        // A right press on an unlisted row first acts like a left press. On a listed row it
        // changes nothing, so a selection of several rows survives until the context menu.
        if (row && !IsRowSelected(row) && (hit & HitOnItemRight))
            OnLButtonDown(point, event->modifiers());
    }
    event->accept();
}

void DragDropMultiselectTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidgetItem* row = nullptr;
    const unsigned hit = HitTest(event->position().toPoint(), &row);
    // Qt sends the second press of a double click here and not to mousePressEvent, so it opens or
    // closes the row without going through OnLButtonDown.
    if (event->button() == Qt::LeftButton && row && (hit & HitOnLabel))
        row->setExpanded(!row->isExpanded());
    event->accept();
}

void DragDropMultiselectTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    const ModifierScope scope(m_modifiers, event->modifiers());
    QTreeWidgetItem* current = currentItem();
    QAbstractItemView::CursorAction move;
    switch (event->key()) {
    case Qt::Key_Up:
        move = MoveUp;
        break;
    case Qt::Key_Down:
        move = MoveDown;
        break;
    case Qt::Key_Home:
        move = MoveHome;
        break;
    case Qt::Key_End:
        move = MoveEnd;
        break;
    case Qt::Key_PageUp:
        move = MovePageUp;
        break;
    case Qt::Key_PageDown:
        move = MovePageDown;
        break;
    case Qt::Key_Right:
        // Right opens a closed row first and steps to its first child on the next press. Left does
        // the reverse, closing an open row before stepping to its parent.
        if (current && !current->isExpanded() &&
            (current->childCount() > 0 || current->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator))
            current->setExpanded(true);
        else if (current && current->childCount() > 0)
            MoveCaret(current->child(0), ActionKeyboard);
        event->accept();
        return;
    case Qt::Key_Left:
        if (current && current->isExpanded())
            current->setExpanded(false);
        else if (current && current->parent())
            MoveCaret(current->parent(), ActionKeyboard);
        event->accept();
        return;
    default:
        VUIDragDropTreeCtrl::keyPressEvent(event);
        return;
    }
    const QModelIndex target = moveCursor(move, event->modifiers());
    // With no current row, any of the movement keys starts at the first visible row. At either end
    // of the tree the target is null or the current row, and MoveCaret then does nothing.
    if (!current)
        MoveCaret(GetFirstVisible(), ActionKeyboard);
    else
        MoveCaret(itemFromIndex(target), ActionKeyboard);
    event->accept();
}

void DragDropMultiselectTreeCtrl::focusInEvent(QFocusEvent* event)
{
    VUIDragDropTreeCtrl::focusInEvent(event);
    if (GetSelectedCount() > 1)
        InvalidateSelection();
}

void DragDropMultiselectTreeCtrl::focusOutEvent(QFocusEvent* event)
{
    VUIDragDropTreeCtrl::focusOutEvent(event);
    if (GetSelectedCount() > 1)
        InvalidateSelection();
}

void DragDropMultiselectTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    OnContextMenu(event->globalPos());
    event->accept();
}

void DragDropMultiselectTreeCtrl::OnCollapsed(QTreeWidgetItem* row)
{
    // Rows hidden by the collapse lose their look but stay in the list, so IsRowSelected still
    // answers true for them while IsRowStateSelected answers false.
    ClearDescendantStates(row);
}

void DragDropMultiselectTreeCtrl::ClearDescendantStates(QTreeWidgetItem* row)
{
    // The null test in the loop condition makes a null row end at once. The recursion reaches
    // every depth, including branches closed earlier.
    for (int i = 0; row && i < row->childCount(); ++i) {
        QTreeWidgetItem* child = row->child(i);
        SetStateSelected(child, false);
        ClearDescendantStates(child);
    }
}

void DragDropMultiselectTreeCtrl::RemoveFromList(QTreeWidgetItem* row)
{
    // The set is asked first, so the list is searched only for a row it holds; null is never found
    // and does no harm.
    if (m_listed.erase(row))
        std::erase(m_selected, row);
}

// Drops a row and everything below it from the records, children before parents. The rows
// themselves are not deleted.
void DragDropMultiselectTreeCtrl::ForgetTree(QTreeWidgetItem* row)
{
    if (!row)
        return;
    for (int i = 0; i < row->childCount(); ++i)
        ForgetTree(row->child(i));
    RemoveFromList(row);
    // Erases from the set directly instead of through SetStateSelected, so the selection model is
    // not changed in the middle of a removal.
    m_looking.erase(row);
    if (m_pFocusRow == row)
        m_pFocusRow = nullptr;
    if (m_pAnchorRow == row)
        m_pAnchorRow = nullptr;
    // Called last, when the list, the sets and both row pointers no longer refer to the row.
    OnRowForgotten(row);
}
