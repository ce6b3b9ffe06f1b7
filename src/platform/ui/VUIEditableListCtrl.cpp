/*
 * A flat list whose cells can be edited in place or act as buttons, depending on the kind of their
 * column. A click goes to OnCellClicked, which either places the one shared line edit over the
 * cell or calls OnButtonClick. m_nEditRow and m_nEditColumn tell which cell is being edited, with
 * a negative row for none, and TidyControls writes the text back.
 */
#include "platform/ui/VUIEditableListCtrl.h"

#include <QHeaderView>
#include <QLineEdit>

VUIEditableListCtrl::VUIEditableListCtrl(QWidget* parent)
    : QTreeWidget(parent), m_pEdit(new QLineEdit(viewport()))
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pEdit->hide();
    connect(m_pEdit, &QLineEdit::returnPressed, this, &VUIEditableListCtrl::TidyControls);
    connect(m_pEdit, &QLineEdit::editingFinished, this, &VUIEditableListCtrl::TidyControls);
    connect(this, &QTreeWidget::itemClicked, this, &VUIEditableListCtrl::OnCellClicked);
}

void VUIEditableListCtrl::InsertColumn(int column, const QString& header, int width, ColumnKind kind)
{
    if (column < 0 || column > int(m_kinds.size()))
        column = int(m_kinds.size());
    m_kinds.insert(m_kinds.begin() + column, kind);
    setColumnCount(int(m_kinds.size()));
    QTreeWidgetItem* head = headerItem();
    // Headings move from the back so that each is read before it is overwritten: inserting at 0
    // before A, B copies B to 2, then A to 1.
    for (int moved = int(m_kinds.size()) - 1; moved > column; --moved)
        head->setText(moved, head->text(moved - 1));
    head->setText(column, header);
    setColumnWidth(column, width);
}

VUIEditableListCtrl::ColumnKind VUIEditableListCtrl::GetColumnKind(int column) const
{
    return column >= 0 && column < int(m_kinds.size()) ? m_kinds[std::size_t(column)] : ColumnKind::Plain;
}

QString VUIEditableListCtrl::GetCellText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void VUIEditableListCtrl::OnCellClicked(QTreeWidgetItem* item, int column)
{
    const int row = indexOfTopLevelItem(item);
    if (GetColumnKind(column) == ColumnKind::Edit)
        EditCell(row, column);
    else if (GetColumnKind(column) == ColumnKind::Button)
        OnButtonClick(row, column);
}

void VUIEditableListCtrl::EditCell(int row, int column)
{
    // Finishes an edit still open in another cell. It comes before the item is looked up, because
    // OnTidyEditControl may change the rows.
    TidyControls();
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || GetColumnKind(column) != ColumnKind::Edit)
        return;
    m_nEditRow = row;
    m_nEditColumn = column;
    // The line edit is a child of the viewport, so these viewport coordinates fit it unchanged.
    const QRect line = visualItemRect(item);
    m_pEdit->setGeometry(columnViewportPosition(column), line.top(), columnWidth(column), line.height());
    m_pEdit->setText(item->text(column));
    m_pEdit->selectAll();
    m_pEdit->show();
    m_pEdit->setFocus();
}

void VUIEditableListCtrl::TidyControls()
{
    if (m_nEditRow < 0)
        return;
    const int row = m_nEditRow;
    const int column = m_nEditColumn;
    // Cleared before the hide, which takes the focus away and can emit editingFinished; the nested
    // call then returns at the check above. Enter, which emits two connected signals, is likewise
    // handled once.
    m_nEditRow = m_nEditColumn = -1;
    QString text = m_pEdit->text();
    m_pEdit->hide();
    OnTidyEditControl(row, column, text);
    // Looked up after the hook, so a row it removed is simply skipped.
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}
