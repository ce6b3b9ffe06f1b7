/*
 * Shows records as rows of text and edits one cell at a time through a single line edit laid over
 * the table. BeginEdit places and fills the box, and EndEdit copies its text back and hides it;
 * the edit row and column are valid only between the two. Clicks, F2 and keys caught by the event
 * filter lead to BeginEdit, while Enter, loss of focus and sideways scrolling lead to EndEdit.
 * Records are matched to columns by header text, so the headers act as the field names.
 */
#include "web/ecommerce/ui/DbEditorCtrl.h"

#include <algorithm>
#include <set>

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "model/forms/NameValueList.h"

DbEditorCtrl::DbEditorCtrl(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The box is a child of the viewport because visualRect gives cell positions in viewport
    // coordinates.
    m_pEdit = new QLineEdit(viewport());
    m_pEdit->setObjectName(QString::number(IDC_EDIT));
    m_pEdit->hide();
    m_pEdit->installEventFilter(this);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // A click with Shift or Ctrl extends the selection; BeginEdit would reduce it to one row.
        if (!(QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
            BeginEdit(row, column);
    });
    // The box does not travel with the cells, so a sideways scroll stores the text and closes it.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { EndEdit(); });
}

QString DbEditorCtrl::ToCellText(const CString& value)
{
    QString text = value.ToQString();
    // The pair goes first: "a\r\nb" becomes "a<BR>b", whereas replacing the lone line feed first
    // would leave the carriage return in the cell.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<BR>"));
    text.replace(u'\n', QStringLiteral("<BR>"));
    return text;
}

QString DbEditorCtrl::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void DbEditorCtrl::SetCellText(int row, int column, const QString& text)
{
    if (QTableWidgetItem* cell = item(row, column))
        cell->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

CString DbEditorCtrl::GetHeader(int column) const
{
    const QTableWidgetItem* header = horizontalHeaderItem(column);
    return header ? CString(header->text().left(255)) : CString();
}

int DbEditorCtrl::FindColumn(const CString& name) const
{
    // With duplicate headers the leftmost column wins, so WriteRecord never fills the later ones.
    for (int column = 0; column < columnCount(); ++column)
        if (GetHeader(column).CompareNoCase(name) == 0)
            return column;
    return -1;
}

void DbEditorCtrl::ReadRow(int row, NameValueList& record) const
{
    for (int column = 0; column < columnCount(); ++column)
        record.AppendValue(GetHeader(column), CString(CellText(row, column)));
}

void DbEditorCtrl::WriteRecord(int row, const NameValueList& record, bool newColumns)
{
    for (const auto& [name, value] : record.GetPairs()) {
        int column = FindColumn(name);
        if (column < 0) {
            if (!newColumns)
                continue;
            column = columnCount();
            insertColumn(column);
            setHorizontalHeaderItem(column, new QTableWidgetItem(name.ToQString()));
            setColumnWidth(column, kNewColumnWidth);
        }
        SetCellText(row, column, ToCellText(value));
    }
}

QList<int> DbEditorCtrl::SelectedRows() const
{
    // The set puts the rows in ascending order, whatever order they were selected in.
    std::set<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.insert(index.row());
    return QList<int>(rows.begin(), rows.end());
}

bool DbEditorCtrl::IsEditing() const
{
    // isHidden looks at the box's own state, so editing still counts while the window around it is
    // not shown.
    return m_nEditRow >= 0 && !m_pEdit->isHidden();
}

void DbEditorCtrl::BeginEdit(int row, int column)
{
    // The previous cell is stored first, even if the new position then turns out to be outside the
    // table.
    EndEdit();
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    clearSelection();
    selectRow(row);
    // Scrolling comes before visualRect, which depends on the scroll position. The edit row is
    // still -1 here, so the scroll bar's EndEdit does nothing.
    scrollToItem(item(row, column) ? item(row, column) : nullptr);
    QRect cell = visualRect(model()->index(row, column));
    const int wanted = m_pEdit->fontMetrics().horizontalAdvance(CellText(row, column)) + 4;
    // A long text widens the box, but not past the viewport: text needing 124 in a cell of 50 at
    // left 200 gets 100 in a viewport 300 wide.
    if (wanted > cell.width())
        cell.setWidth(std::min(wanted, viewport()->width() - cell.left()));
    m_pEdit->setGeometry(cell);
    const QTableWidgetItem* cellItem = item(row, column);
    m_pEdit->setAlignment(cellItem && (cellItem->textAlignment() & Qt::AlignRight) ? Qt::AlignRight : Qt::AlignLeft);
    m_pEdit->setText(CellText(row, column));
    m_pEdit->setModified(false);
    m_pEdit->selectAll();
    m_nEditRow = row;
    m_nEditColumn = column;
    m_pEdit->show();
    m_pEdit->setFocus();
}

void DbEditorCtrl::EndEdit()
{
    if (!IsEditing())
        return;
    const int row = m_nEditRow;
    // Typing that ends with the old text does not mark the table as modified.
    if (m_pEdit->isModified() && m_pEdit->text() != CellText(row, m_nEditColumn))
        m_bModified = true;
    SetCellText(row, m_nEditColumn, m_pEdit->text());
    // The position is reset before hiding, because hiding a focused box sends FocusOut, and the
    // filter would otherwise enter EndEdit again.
    m_nEditRow = -1;
    m_nEditColumn = -1;
    m_pEdit->hide();
    clearSelection();
    selectRow(row);
}

bool DbEditorCtrl::HandleEditKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (shift && ctrl)
        return false;
    int row = m_nEditRow;
    int column = m_nEditColumn;
    const int lastRow = rowCount() - 1;
    const int lastColumn = columnCount() - 1;
    switch (key) {
    case Qt::Key_Tab:
        if (ctrl)
            return false;
        column += shift ? -1 : 1;
        break;
    // Qt reports Shift+Tab as Key_Backtab, so this is the usual way back one column.
    case Qt::Key_Backtab:
        column -= 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        if (shift)
            return false;
        row = ctrl ? 0 : row - 1;
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        if (shift)
            return false;
        row = ctrl ? lastRow : row + 1;
        break;
    case Qt::Key_Home:
        // Plain Home, like plain End below, stays with the edit box to move its cursor.
        if (!shift && !ctrl)
            return false;
        column = 0;
        if (ctrl)
            row = 0;
        break;
    case Qt::Key_End:
        if (!shift && !ctrl)
            return false;
        column = lastColumn;
        if (ctrl)
            row = lastRow;
        break;
    default:
        return false;
    }
    // Moves stop at the border and do not wrap. The inner max keeps the upper bound from falling
    // below 0 in an empty table, which std::clamp does not allow.
    row = std::clamp(row, 0, std::max(lastRow, 0));
    column = std::clamp(column, 0, std::max(lastColumn, 0));
    if (row != m_nEditRow || column != m_nEditColumn)
        BeginEdit(row, column);
    // True also when the border stopped the move, so Tab in the last column does not take the
    // focus out of the box.
    return true;
}

bool DbEditorCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdit) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter ends the editing and never closes the dialog.
                EndEdit();
                return true;
            }
            if (HandleEditKey(key->key(), key->modifiers()))
                return true;
        } else if (event->type() == QEvent::FocusOut && IsEditing()) {
            // The event is not swallowed: the box still gets its own focus handling from Qt
            // afterwards.
            EndEdit();
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void DbEditorCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        const QList<int> rows = SelectedRows();
        if (!rows.isEmpty()) {
            BeginEdit(rows.first(), 0);
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}
