/*
 * Shows combo box entries as a flat list of rows and lets the user add, edit, delete, move and
 * regroup them. Fill turns the entry array into rows and ApplyTo turns the rows back into an
 * array; in between, the rows alone hold the edited state. No row is a tree child of another: a
 * group is a heading followed directly by rows of type GroupedOption. GetButtonStates tells which
 * edits suit the selection. MoveUp and MoveDown check it themselves, while MakeChild and
 * MakeTopLevel look only at each row's type, so their caller has to respect the states.
 */
#include "web/forms/ui/WebFormComboboxListCtrl.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "web/forms/ui/WebFormComboBoxItemDlg.h"

namespace {

// Also the index into the header labels and the width array, so the order here, the labels in
// InitColumns and the array size of 4 have to change together.
enum Column
{
    NameColumn,
    ValueColumn,
    DisabledColumn,
    SelectedColumn
};

// A heading's folder, an option's bullet; a grouped option's bullet one step in.
QIcon RowIcon(WebFormComboboxObject::ItemType type)
{
    using ItemType = WebFormComboboxObject::ItemType;
    // The bullet is drawn at width - 12, so at x = 4 in a 16-pixel picture and x = 20 in a
    // 32-pixel one; the wider picture is what indents a grouped option.
    const int width = type == ItemType::GroupedOption ? 32 : 16;
    QPixmap picture(width, 16);
    // A new pixmap starts with undefined contents, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (type == ItemType::Group) {
        painter.setPen(QColor(120, 90, 20));
        painter.setBrush(QColor(240, 200, 90));
        painter.drawRect(2, 4, 12, 9);
        painter.drawRect(2, 3, 5, 2);
    } else {
        painter.setPen(QColor(40, 60, 120));
        painter.setBrush(QColor(90, 130, 220));
        painter.drawEllipse(QRectF(width - 12, 4, 8, 8));
    }
    return QIcon(picture);
}

} // namespace

// The record keeps what the columns do not show, such as the type. RowAt casts without a check, so
// an item put into the tree has to be a Row, as those from Fill and InsertRow are.
class WebFormComboboxListCtrl::Row : public QTreeWidgetItem
{
public:
    Item m_Record;
};

WebFormComboboxListCtrl::WebFormComboboxListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Fits the 32-pixel picture; a smaller size would scale it down and spoil the indent.
    setIconSize(QSize(32, 16));
    QObject::connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        if (item)
            EditRow(indexOfTopLevelItem(item));
    });
}

WebFormComboboxListCtrl::~WebFormComboboxListCtrl() = default;

void WebFormComboboxListCtrl::InitColumns(const std::array<int, 4>& widths)
{
    setColumnCount(4);
    setHeaderLabels({LoadResString(IDS_ITEM).ToQString(), LoadResString(IDS_VALUE).ToQString(),
                     LoadResString(IDS_DISABLED).ToQString(), LoadResString(IDS_SELECTED).ToQString()});
    header()->setDefaultAlignment(Qt::AlignLeft);
    for (int column = 0; column < 4; ++column)
        setColumnWidth(column, widths[column]);
}

void WebFormComboboxListCtrl::SaveColumnWidths(std::array<int, 4>& widths) const
{
    for (int column = 0; column < 4; ++column)
        widths[column] = columnWidth(column);
}

// An index out of range gives null.
WebFormComboboxListCtrl::Row* WebFormComboboxListCtrl::RowAt(int row) const
{
    return static_cast<Row*>(topLevelItem(row));
}

void WebFormComboboxListCtrl::Fill(const ItemArray& items)
{
    clear();
    for (const Item& item : items) {
        auto* row = new Row;
        row->m_Record = item;
        // The row joins the tree first because SetRow looks it up by index.
        addTopLevelItem(row);
        SetRow(topLevelItemCount() - 1, item.m_Type, item.m_strName, item.m_strValue, item.m_bDisabled,
               item.m_bSelected);
    }
    emit ItemsChanged();
}

void WebFormComboboxListCtrl::ApplyTo(ItemArray& items) const
{
    items.clear();
    for (int row = 0; row < GetRowCount(); ++row)
        items.push_back(ReadRow(row));
}

void WebFormComboboxListCtrl::SetIcon(Row* row) const
{
    row->setIcon(NameColumn, RowIcon(row->m_Record.m_Type));
}

// A set flag is stored as the localized IDS_YES text and a clear one as an empty text. ReadRow
// compares with the same string, so the two methods have to stay in step.
void WebFormComboboxListCtrl::SetRow(int index, ItemType type, const CString& name, const CString& value,
                                     bool disabled, bool selected)
{
    Row* row = RowAt(index);
    if (!row)
        return;
    const QString yes = LoadResString(IDS_YES).ToQString();
    row->m_Record.m_Type = type;
    SetIcon(row);
    row->setText(NameColumn, name.ToQString());
    row->setText(DisabledColumn, disabled ? yes : QString());
    // A heading has no value and cannot be selected.
    if (type != ItemType::Group) {
        row->setText(ValueColumn, value.ToQString());
        row->setText(SelectedColumn, selected ? yes : QString());
    }
}

// Starts from the stored record and overwrites only the four values that have a column. SetRow
// never fills the value and selected columns of a heading, so a heading reads back with an empty
// value. An index out of range gives a default entry.
WebFormComboboxListCtrl::Item WebFormComboboxListCtrl::ReadRow(int index) const
{
    const Row* row = RowAt(index);
    if (!row)
        return Item();
    const QString yes = LoadResString(IDS_YES).ToQString();
    Item item = row->m_Record;
    item.m_strName = CString(row->text(NameColumn));
    item.m_strValue = CString(row->text(ValueColumn));
    item.m_bDisabled = row->text(DisabledColumn) == yes;
    item.m_bSelected = row->text(SelectedColumn) == yes;
    return item;
}

// An index out of range counts as a top-level option, so it is never taken for a member of a
// group.
WebFormComboboxListCtrl::ItemType WebFormComboboxListCtrl::GetRowType(int index) const
{
    const Row* row = RowAt(index);
    return row ? row->m_Record.m_Type : ItemType::TopLevelOption;
}

// The current row can be deselected with Ctrl+click, so being current is not enough to count as
// marked.
int WebFormComboboxListCtrl::MarkedRow() const
{
    QTreeWidgetItem* current = currentItem();
    return current && current->isSelected() ? indexOfTopLevelItem(current) : -1;
}

std::vector<int> WebFormComboboxListCtrl::GetSelectedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < GetRowCount(); ++row)
        if (topLevelItem(row)->isSelected())
            rows.push_back(row);
    return rows;
}

void WebFormComboboxListCtrl::SelectRows(const std::vector<int>& rows)
{
    clearSelection();
    if (rows.empty()) {
        // Without a current item MarkedRow gives -1, and the next entry added goes to the end of
        // the list.
        setCurrentItem(nullptr);
        return;
    }
    // This comes before the loop because it clears the selection; afterwards it would drop the
    // other rows.
    setCurrentItem(topLevelItem(rows.front()), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (int row : rows)
        if (QTreeWidgetItem* item = topLevelItem(row))
            item->setSelected(true);
}

WebFormComboBoxItemDlg* WebFormComboboxListCtrl::CreateItemDialog(bool, QWidget* parent)
{
    return new WebFormComboBoxItemDlg(WebFormComboBoxItemDlg::IDD, parent);
}

void WebFormComboboxListCtrl::InsertRow(int at, ItemType type)
{
    auto* row = new Row;
    row->m_Record.m_Type = type;
    insertTopLevelItem(at, row);
}

// With no marked row the entry goes to the end at the top level. Otherwise an option goes right
// below the marked row and joins the group if that row is a heading or a grouped option. A heading
// skips the rest of the group: with heading 0, grouped options 1 and 2 and row 1 marked, at runs
// from 2 to 3.
void WebFormComboboxListCtrl::AddEntries(bool group)
{
    const int marked = MarkedRow();
    int at = GetRowCount();
    ItemType type = group ? ItemType::Group : ItemType::TopLevelOption;
    if (marked >= 0) {
        if (group) {
            // A new heading never splits a group.
            at = marked + 1;
            while (at < GetRowCount() && GetRowType(at) == ItemType::GroupedOption)
                ++at;
        } else {
            at = marked + 1;
            if (GetRowType(marked) != ItemType::TopLevelOption)
                type = ItemType::GroupedOption;
        }
    }
    // Each pass uses a fresh dialog. Cancelling a later one keeps the entries already added.
    for (;;) {
        std::unique_ptr<WebFormComboBoxItemDlg> dialog(CreateItemDialog(!group, window()));
        if (group)
            dialog->SetGroup(true, CString(), false);
        else
            dialog->SetOption(true, CString(), CString(), false, false);
        const int result = static_cast<int>(dialog->DoModal());
        if (result != IDOK && result != WebFormComboBoxItemDlg::IDC_ADD_ANOTHER)
            return;
        InsertRow(at, type);
        SetRow(at, type, dialog->GetName(), dialog->GetValue(), dialog->IsDisabled(), dialog->IsSelected());
        SelectRows({at});
        scrollToItem(topLevelItem(at));
        emit ItemsChanged();
        if (result != WebFormComboBoxItemDlg::IDC_ADD_ANOTHER)
            return;
        // The next entry goes below the one just added, so entries keep the order in which they
        // were typed.
        ++at;
    }
}

void WebFormComboboxListCtrl::AddOption()
{
    AddEntries(false);
}

void WebFormComboboxListCtrl::AddGroup()
{
    AddEntries(true);
}

void WebFormComboboxListCtrl::EditSelected()
{
    const int marked = MarkedRow();
    if (marked >= 0)
        EditRow(marked);
}

void WebFormComboboxListCtrl::EditAtCursor(const QPoint& viewportPoint)
{
    if (QTreeWidgetItem* item = itemAt(viewportPoint))
        EditRow(indexOfTopLevelItem(item));
}

// The type is passed back unchanged, so editing never turns a heading into an option or the
// reverse. Cancelling leaves the row as it was and emits nothing.
void WebFormComboboxListCtrl::EditRow(int index)
{
    if (index < 0 || index >= GetRowCount())
        return;
    const Item item = ReadRow(index);
    const bool option = item.m_Type != ItemType::Group;
    std::unique_ptr<WebFormComboBoxItemDlg> dialog(CreateItemDialog(option, window()));
    if (option)
        dialog->SetOption(false, item.m_strName, item.m_strValue, item.m_bDisabled, item.m_bSelected);
    else
        dialog->SetGroup(false, item.m_strName, item.m_bDisabled);
    if (dialog->DoModal() != IDOK)
        return;
    SetRow(index, item.m_Type, dialog->GetName(), dialog->GetValue(), dialog->IsDisabled(), dialog->IsSelected());
    emit ItemsChanged();
}

void WebFormComboboxListCtrl::DeleteSelected()
{
    // Removing a row shifts the indices below it, so the selection is read again on each pass.
    for (std::vector<int> rows = GetSelectedRows(); !rows.empty(); rows = GetSelectedRows()) {
        const int first = rows.front();
        // The options of a deleted heading stay, at the top level.
        if (GetRowType(first) == ItemType::Group)
            for (int row = first + 1; row < GetRowCount() && GetRowType(row) == ItemType::GroupedOption; ++row) {
                // Left as grouped options, these rows would fall into whatever group stands above
                // the deleted heading.
                RowAt(row)->m_Record.m_Type = ItemType::TopLevelOption;
                SetIcon(RowAt(row));
            }
        // Taking an item out of the tree passes its ownership to the caller, hence the delete.
        delete takeTopLevelItem(first);
    }
    emit ItemsChanged();
}

void WebFormComboboxListCtrl::MakeChild()
{
    for (int row : GetSelectedRows())
        if (GetRowType(row) == ItemType::TopLevelOption) {
            RowAt(row)->m_Record.m_Type = ItemType::GroupedOption;
            SetIcon(RowAt(row));
        }
    emit ItemsChanged();
}

void WebFormComboboxListCtrl::MakeTopLevel()
{
    for (int row : GetSelectedRows())
        if (GetRowType(row) == ItemType::GroupedOption) {
            RowAt(row)->m_Record.m_Type = ItemType::TopLevelOption;
            SetIcon(RowAt(row));
        }
    emit ItemsChanged();
}

// A block is a heading with its grouped options, or any other row alone. With a heading at 2 and
// grouped options at 3 and 4 the result is 5, one past the last row.
int WebFormComboboxListCtrl::BlockEnd(int first) const
{
    int end = first + 1;
    if (GetRowType(first) == ItemType::Group)
        while (end < GetRowCount() && GetRowType(end) == ItemType::GroupedOption)
            ++end;
    return end;
}

// The target index counts after the rows are taken out. Each take uses the same index because the
// rows below slide up.
void WebFormComboboxListCtrl::MoveRows(int from, int count, int to)
{
    std::vector<QTreeWidgetItem*> taken;
    for (int i = 0; i < count; ++i)
        taken.push_back(takeTopLevelItem(from));
    for (int i = 0; i < count; ++i)
        insertTopLevelItem(to + i, taken[static_cast<size_t>(i)]);
}

void WebFormComboboxListCtrl::MoveUp()
{
    const std::vector<int> selected = GetSelectedRows();
    // A true state also means that exactly one row is selected, so front() below has a row to
    // return.
    if (!GetButtonStates()[CanMoveUp])
        return;
    const int row = selected.front();
    int keep = row;
    if (GetRowType(row) == ItemType::GroupedOption) {
        MoveRows(row, 1, row - 1);
        keep = row - 1;
    } else {
        const int end = BlockEnd(row);
        // Steps back over grouped options to the start of the block above. With heading 0, grouped
        // options 1 and 2 and a top-level option at 3, previous ends at 0 and the option lands
        // above the whole group.
        int previous = row - 1;
        while (previous > 0 && GetRowType(previous) == ItemType::GroupedOption)
            --previous;
        MoveRows(row, end - row, previous);
        keep = previous;
        scrollToItem(topLevelItem(previous));
    }
    SelectRows({keep});
    emit ItemsChanged();
}

void WebFormComboboxListCtrl::MoveDown()
{
    const std::vector<int> selected = GetSelectedRows();
    if (!GetButtonStates()[CanMoveDown])
        return;
    const int row = selected.front();
    int keep = row;
    if (GetRowType(row) == ItemType::GroupedOption) {
        MoveRows(row, 1, row + 1);
        keep = row + 1;
    } else {
        const int end = BlockEnd(row);
        // For a block at rows 1 to 3 followed by one at 4 and 5, end is 4 and nextEnd is 6. Rows 4
        // and 5 move to 1, and the first block then starts at 1 + 2 = 3.
        const int nextEnd = BlockEnd(end);
        // The next block goes above the moved one.
        MoveRows(end, nextEnd - end, row);
        keep = row + (nextEnd - end);
    }
    SelectRows({keep});
    scrollToItem(topLevelItem(keep));
    emit ItemsChanged();
}

std::array<bool, WebFormComboboxListCtrl::ButtonStateCount> WebFormComboboxListCtrl::GetButtonStates() const
{
    std::array<bool, ButtonStateCount> states{};
    const std::vector<int> selected = GetSelectedRows();
    const int count = GetRowCount();
    const bool one = selected.size() == 1;
    const int s = one ? selected.front() : -1;
    states[CanEdit] = one;
    states[CanDelete] = !selected.empty();
    // The first grouped option below its heading cannot go up, since it would leave its group.
    states[CanMoveUp] = one && s > 0 &&
                        !(GetRowType(s) == ItemType::GroupedOption && GetRowType(s - 1) == ItemType::Group);
    if (one && s < count - 1) {
        if (GetRowType(s) == ItemType::GroupedOption) {
            states[CanMoveDown] = GetRowType(s + 1) == ItemType::GroupedOption;
        } else {
            // A block can move down only if another block follows. A heading with nothing but its
            // own options below it is already last.
            for (int row = s + 1; row < count && !states[CanMoveDown]; ++row)
                states[CanMoveDown] = GetRowType(row) != ItemType::GroupedOption;
        }
    }
    if (!selected.empty()) {
        bool topLevel = true;
        for (int row : selected) {
            if (GetRowType(row) != ItemType::GroupedOption)
                topLevel = false;
            // A row may leave its group only if no unselected grouped option follows it, which
            // would otherwise end up below a top-level option. In a group A, B, C, selecting B and
            // C qualifies, but A alone does not.
            const int next = row + 1;
            if (next < count && GetRowType(next) == ItemType::GroupedOption && !topLevelItem(next)->isSelected())
                topLevel = false;
        }
        states[CanMakeTopLevel] = topLevel;
        const int first = selected.front();
        // The first selected row needs a heading or a grouped option directly above it to have a
        // group to join.
        bool child = first > 0 && GetRowType(first - 1) != ItemType::TopLevelOption;
        for (int row : selected)
            if (GetRowType(row) != ItemType::TopLevelOption)
                child = false;
        states[CanMakeChild] = child;
    }
    return states;
}
