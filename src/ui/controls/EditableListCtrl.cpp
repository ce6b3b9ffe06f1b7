/*
 * Joins a Qt tree widget to row objects that paint and edit themselves. Painting goes from the
 * delegate to the item behind the row, while clicks and keys are first filtered here by message
 * mode, a running edit and, for single clicks, the column hit. An in-place edit reports back
 * through OnEndLabelEdit and a drop-down pick through OnInPlaceListSelect; both find the item
 * again by its row number. The item pointer lives in the tree row's data, so an item has to be
 * deleted before its row goes.
 */
#include "ui/controls/EditableListCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/grids/VUIInPlaceListEdit.h"
#include "ui/controls/EditableListCtrlItem.h"
#include "ui/controls/EditableListCtrlItemList.h"

namespace {
// Column 0 holds the item pointer under this role as a quintptr; AddItem writes and GetItem reads
// it with that same type.
constexpr int kItemRole = Qt::UserRole + 1;
} // namespace

// Rows are drawn by their items; in message mode the one empty row shows
// the message.
class EditableListCtrlDelegate : public QStyledItemDelegate
{
public:
    explicit EditableListCtrlDelegate(EditableListCtrl* list) : QStyledItemDelegate(list), m_pList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != 0)
            return; // the whole row is drawn with column 0
        QRect row = option.rect;
        row.setLeft(0);
        // The header's length is the sum of its sections: with the widths set in Reset (150 + 120)
        // the last pixel of the row is x = 269.
        row.setRight(m_pList->header()->length() - 1);
        painter->save();
        if (m_pList->IsMessageMode()) {
            painter->fillRect(row, m_pList->palette().color(QPalette::Base));
            painter->setPen(m_pList->palette().color(QPalette::Button));
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so
            // shrinking it keeps the outline inside the row.
            painter->drawRect(row.adjusted(0, 0, -1, -1));
            painter->setPen(Qt::black);
            painter->drawText(row.adjusted(1, 0, 0, 0), EditableListCtrlItem::kTextFlags,
                              m_pList->GetMessageText().ToQString());
        } else if (EditableListCtrlItem* item = m_pList->GetItem(index.row())) {
            EditableListCtrlItem::RowPaint paint{*painter, row, (option.state & QStyle::State_Selected) != 0,
                                                 (option.state & QStyle::State_HasFocus) != 0, index.row()};
            item->DrawRow(paint);
        }
        painter->restore();
    }

private:
    EditableListCtrl* m_pList;
};

EditableListCtrl::EditableListCtrl(DornelDoc* document, int valueColumn, bool doubleClickOnly, QWidget* parent)
    : QTreeWidget(parent), m_pDocument(document), m_nValueColumn(valueColumn), m_bDoubleClickOnly(doubleClickOnly)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    // The view does not take ownership of a delegate; the list frees it as its parent.
    setItemDelegate(new EditableListCtrlDelegate(this));
}

EditableListCtrl::~EditableListCtrl()
{
    // The base class frees the tree rows but knows nothing of the items behind them.
    RemoveAllItems();
}

int EditableListCtrl::AddItem(int position, EditableListCtrlItem* item)
{
    // With three rows, 10 becomes 3 and -1 becomes 0; the caller gets back the row really used.
    position = std::clamp(position, 0, topLevelItemCount());
    auto* row = new QTreeWidgetItem;
    row->setText(0, item->GetLabel().ToQString());
    row->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
    insertTopLevelItem(position, row);
    item->m_pList = this;
    return position;
}

EditableListCtrlItem* EditableListCtrl::GetItem(int row) const
{
    const QTreeWidgetItem* entry = row >= 0 ? topLevelItem(row) : nullptr;
    return entry ? reinterpret_cast<EditableListCtrlItem*>(entry->data(0, kItemRole).value<quintptr>()) : nullptr;
}

int EditableListCtrl::GetSelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front());
}

void EditableListCtrl::SelectItem(int row)
{
    clearSelection();
    if (QTreeWidgetItem* entry = row >= 0 ? topLevelItem(row) : nullptr) {
        entry->setSelected(true);
        setCurrentItem(entry);
        scrollToItem(entry);
    }
}

void EditableListCtrl::RemoveItem(int row)
{
    // The pointer is read from the tree row, so the item goes first. Out of range both deletes get
    // null and nothing happens.
    delete GetItem(row);
    delete takeTopLevelItem(row);
}

void EditableListCtrl::RemoveAllItems()
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        delete GetItem(row);
    // Until this call the rows still hold pointers to deleted items, so nothing may use GetItem
    // between the loop and here.
    clear();
}

bool EditableListCtrl::EditItem(int row)
{
    EditableListCtrlItem* item = GetItem(row);
    return item && item->BeginEdit(row);
}

void EditableListCtrl::SetEmptyMessage(bool show, const CString& text)
{
    m_strMessage = text;
    m_bMessageMode = show;
    if (show) {
        header()->setEnabled(false);
        // This row carries no item, so GetItem gives null for it and click, key and edit requests
        // find nothing to act on.
        addTopLevelItem(new QTreeWidgetItem);
    }
}

void EditableListCtrl::Reset()
{
    RemoveAllItems();
    setColumnCount(2);
    setHeaderLabels({LoadResString(IDS_NAME).ToQString(), LoadResString(IDS_VALUE).ToQString()});
    setColumnWidth(0, kNameWidth);
    setColumnWidth(1, kValueWidth);
}

QRect EditableListCtrl::GetCellRect(int row, int column) const
{
    const QTreeWidgetItem* entry = row >= 0 ? topLevelItem(row) : nullptr;
    if (!entry)
        return {};
    const QRect line = visualItemRect(entry);
    return QRect(header()->sectionViewportPosition(column), line.top(), header()->sectionSize(column),
                 line.height());
}

void EditableListCtrl::RedrawRow(int row)
{
    // One pixel more at the top, because an unselected row draws its outline over the last line of
    // the row above.
    if (QTreeWidgetItem* entry = row >= 0 ? topLevelItem(row) : nullptr)
        viewport()->update(visualItemRect(entry).adjusted(0, -1, 0, 0));
}

void EditableListCtrl::NotifyChanged(int row)
{
    OnItemChanged(row);
    emit Notify(kNotifyChanged, row);
}

void EditableListCtrl::OpenInPlaceEdit(VUIInPlaceListEdit* edit, const QRect& rect)
{
    m_bEditing = true;
    edit->Create(rect, viewport(),
                 [this](int row, int, const CString* text) { OnEndLabelEdit(row, text); });
}

void EditableListCtrl::OnEndLabelEdit(int row, const CString* text)
{
    // A null text stores nothing; the row may also have lost its item since the edit was opened.
    if (text)
        if (EditableListCtrlItem* item = GetItem(row))
            item->SetValue(row, *text);
    // Cleared only after SetValue, so a change handler reached from there still finds IsEditing()
    // true.
    m_bEditing = false;
    RedrawRow(row);
}

void EditableListCtrl::OnInPlaceListSelect(int row, int index, qintptr data, const CString& text)
{
    // A missing item or one of another kind comes out of the cast as null, and the pick is
    // dropped.
    if (auto* list = dynamic_cast<EditableListCtrlItemList*>(GetItem(row)))
        list->OnListSelect(row, index, data, text);
    RedrawRow(row);
}

std::pair<int, int> EditableListCtrl::HitTest(const QPoint& point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return {-1, -1};
    return {index.row(), header()->logicalIndexAt(point.x())};
}

void EditableListCtrl::OnClick(const QPoint& point)
{
    if (m_bMessageMode || m_bEditing || m_bDoubleClickOnly)
        return;
    const auto [row, column] = HitTest(point);
    if (row < 0 || column != m_nValueColumn)
        return;
    if (EditableListCtrlItem* item = GetItem(row); item && item->OnClick(row, point))
        RedrawRow(row);
}

void EditableListCtrl::OnDoubleClick(const QPoint& point)
{
    if (m_bMessageMode || m_bEditing)
        return;
    // The column does not matter here, unlike in OnClick. A miss gives row -1, for which GetItem
    // returns null.
    const int row = HitTest(point).first;
    if (EditableListCtrlItem* item = GetItem(row); item && item->OnClick(row, point))
        RedrawRow(row);
}

void EditableListCtrl::OnKeyDown(int key)
{
    if (m_bMessageMode || m_bEditing)
        return;
    const int row = GetSelectedItem();
    if (EditableListCtrlItem* item = GetItem(row))
        item->OnKeyDown(row, key);
}

void EditableListCtrl::mousePressEvent(QMouseEvent* event)
{
    // The base runs first so that the selection is already updated when the clicked row opens its
    // editor.
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        OnClick(event->position().toPoint());
}

void EditableListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Not the base: a double click must not start the tree's own editing.
    if (event->button() == Qt::LeftButton)
        OnDoubleClick(event->position().toPoint());
}

void EditableListCtrl::keyPressEvent(QKeyEvent* event)
{
    // Both keys stop here even when the item ignores them, so the tree does not act on them
    // itself.
    if (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Space) {
        OnKeyDown(event->key());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
