/*
 * Keeps a tree of check boxes and a style's set of defined ids in step. SetStyle lets the style
 * add its rows through AddItem, and each row carries a pointer to its attribute in item data,
 * which the painting, tick and lookup code reads back through AttributeOf. A tick by the user
 * arrives in OnItemChanged, which spreads it, rebuilds the ids from the ticked rows and then calls
 * the handler. Since changing a row from code emits the same signal, m_bUpdating is set around
 * such changes to keep them from starting another round.
 */
#include "ui/panels/ObStyleAttsEditTree.h"

#include <QHeaderView>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

#include "model/styles/ObStyleAtt.h"
#include "platform/mfc/CRect.h"

namespace {

constexpr int kLabelColumn = 0;
constexpr int kAttributeRole = Qt::UserRole + 1;

// Item handles are the tree's own rows passed through the ObStyleEditTree interface, so only
// handles got from this tree may come back here.
QTreeWidgetItem* ItemOf(ObStyleEditTree::Item item)
{
    return static_cast<QTreeWidgetItem*>(item);
}

bool IsTicked(const QTreeWidgetItem* item)
{
    return item->checkState(kLabelColumn) == Qt::Checked;
}

// Paints a row's label as usual and lets the attribute of a row below the
// top draw its value over the right of the row.
class ValueCellDelegate : public QStyledItemDelegate
{
public:
    explicit ValueCellDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree), m_pTree(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QTreeWidgetItem* item = m_pTree->itemFromIndex(index);
        const ObStyleAtt* attribute = ObStyleAttsEditTree::AttributeOf(item);
        if (!attribute || !item->parent()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The label keeps to the left of the value column.
        const CRect cell = ObStyleAttsEditTree::ValueCellOf(option.rect);
        // The copy is narrowed so that a long label cannot run into the value. With a cell from 20
        // to 220 and a value column starting at 140, the label gets a width of 120.
        QStyleOptionViewItem labelOption(option);
        labelOption.rect.setWidth(ObStyleAtt::GetValueColumn(cell).left - cell.left);
        QStyledItemDelegate::paint(painter, labelOption, index);
        // DrawValue gets the view's own painter, so any pen, font or clip it sets must be undone
        // before the next row is painted.
        painter->save();
        attribute->DrawValue(*painter, cell);
        painter->restore();
    }

private:
    QTreeWidget* m_pTree;
};

} // namespace

ObStyleAttsEditTree::ObStyleAttsEditTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QString::number(IDC_TREE));
    setColumnCount(1);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setItemDelegateForColumn(kLabelColumn, new ValueCellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemChanged, this, &ObStyleAttsEditTree::OnItemChanged);
}

ObStyleAttsEditTree::~ObStyleAttsEditTree() = default;

// The right and bottom edges are one past the last pixel, unlike QRect::right() and bottom(). A
// row with left 10 and width 200 gives right 210, where QRect::right() would give 209.
CRect ObStyleAttsEditTree::ValueCellOf(const QRect& row)
{
    return CRect(row.left(), row.top(), row.left() + row.width(), row.top() + row.height());
}

// The pointer was stored as void* made from an ObStyleAtt*, so it must be cast back to exactly
// that type. Null means no item, or a row that only groups others.
ObStyleAtt* ObStyleAttsEditTree::AttributeOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<ObStyleAtt*>(item->data(kLabelColumn, kAttributeRole).value<void*>()) : nullptr;
}

// Filling happens with m_bUpdating set, so the ticks set here neither rebuild the style's defined
// ids nor call the handler. A null style just leaves the tree empty.
void ObStyleAttsEditTree::SetStyle(ObStyle* style)
{
    m_bUpdating = true;
    m_pStyle = style;
    clear();
    if (m_pStyle)
        m_pStyle->FillEditTree(*this);
    // Every ticked row's ancestors are ticked.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (IsTicked(*it))
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                up->setCheckState(kLabelColumn, Qt::Checked);
    m_bUpdating = false;
    if (topLevelItemCount() > 0)
        scrollToItem(topLevelItem(0));
}

// Values are painted by the delegate and not stored in the rows, so the viewport has to be
// repainted as well. The flag ends up false whatever it was before, so don't call this in the
// middle of another guarded update.
void ObStyleAttsEditTree::RefreshValues()
{
    m_bUpdating = true;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        ShowValue(*it);
    m_bUpdating = false;
    viewport()->update();
}

// The first match in tree order wins. The const_cast is there because Qt's iterator takes a
// non-const tree; nothing is changed.
QTreeWidgetItem* ObStyleAttsEditTree::FindItemById(int id) const
{
    for (QTreeWidgetItemIterator it(const_cast<ObStyleAttsEditTree*>(this)); *it; ++it)
        if (ObStyleAtt* attribute = AttributeOf(*it); attribute && attribute->GetKindId() == id)
            return *it;
    return nullptr;
}

// A null parent makes a top row. Each setter below emits itemChanged, which SetStyle's guard
// silences while the style fills the tree.
ObStyleEditTree::Item ObStyleAttsEditTree::AddItem(const CString& text, Item parent, bool checked,
                                                    ObStyleAtt* attribute)
{
    auto* item = parent ? new QTreeWidgetItem(ItemOf(parent)) : new QTreeWidgetItem(this);
    item->setText(kLabelColumn, text.ToQString());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setData(kLabelColumn, kAttributeRole, QVariant::fromValue(static_cast<void*>(attribute)));
    item->setCheckState(kLabelColumn, checked ? Qt::Checked : Qt::Unchecked);
    // The top rows head their groups.
    if (!parent) {
        const QPalette palette;
        item->setBackground(kLabelColumn, palette.color(QPalette::Button));
    }
    ShowValue(item);
    return item;
}

ObStyleEditTree::Item ObStyleAttsEditTree::GetParentItem(Item item) const
{
    return item ? ItemOf(item)->parent() : nullptr;
}

// Looks at direct children only, or at the top rows for a null parent, and compares the text
// exactly, including case.
ObStyleEditTree::Item ObStyleAttsEditTree::FindChild(Item parent, const CString& text) const
{
    const QString wanted = text.ToQString();
    const int count = parent ? ItemOf(parent)->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* child = parent ? ItemOf(parent)->child(i) : topLevelItem(i);
        if (child->text(kLabelColumn) == wanted)
            return child;
    }
    return nullptr;
}

bool ObStyleAttsEditTree::IsItemChecked(Item item) const
{
    return item && IsTicked(ItemOf(item));
}

void ObStyleAttsEditTree::SetItemChecked(Item item, bool checked)
{
    if (item)
        ItemOf(item)->setCheckState(kLabelColumn, checked ? Qt::Checked : Qt::Unchecked);
}

void ObStyleAttsEditTree::ExpandItem(Item item)
{
    if (item)
        ItemOf(item)->setExpanded(true);
}

// Sets only the label's colour. Top rows and rows without an attribute keep the default one.
void ObStyleAttsEditTree::ShowValue(QTreeWidgetItem* item)
{
    const ObStyleAtt* attribute = AttributeOf(item);
    if (!attribute || !item->parent())
        return;
    // A disabled attribute shows grey; the value draws itself.
    const QPalette palette;
    item->setForeground(kLabelColumn, palette.color(attribute->IsEnabled() ? QPalette::Active : QPalette::Disabled,
                                                    QPalette::Text));
}

// Qt emits this for any change of a row's data, not just its tick. By the time it runs the row
// already has its new state, which is what the user asked for.
void ObStyleAttsEditTree::OnItemChanged(QTreeWidgetItem* item, int column)
{
    if (m_bUpdating || column != kLabelColumn || !item)
        return;
    m_bUpdating = true;
    const bool checked = IsTicked(item);
    const ObStyleAtt* attribute = AttributeOf(item);
    if (!attribute || attribute->IsEnabled())
        SpreadCheck(item, checked);
    // A disabled attribute is put back (and the rows below it with it).
    if (attribute && !attribute->IsEnabled()) {
        item->setCheckState(kLabelColumn, Qt::Unchecked);
        if (checked)
            SetSubtree(item, false);
    }
    // The ids are read from the ticks, so this has to wait until spreading and putting back are
    // finished.
    RebuildDefinedIds();
    m_bUpdating = false;
    // The guard is already off here, so a handler that changes a tick starts a new round.
    if (m_onChanged)
        m_onChanged();
}

// For a group G with rows A and B both ticked, clearing A leaves G ticked because of B; clearing B
// next finds no ticked child and clears G, then looks at G's parent in the same way. The climb can
// stop at the first parent that keeps a ticked child, as the rows above it then have one too.
void ObStyleAttsEditTree::SpreadCheck(QTreeWidgetItem* item, bool checked)
{
    if (checked) {
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
            up->setCheckState(kLabelColumn, Qt::Checked);
    } else {
        for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
            bool anyTicked = false;
            for (int i = 0; i < up->childCount() && !anyTicked; ++i)
                anyTicked = IsTicked(up->child(i));
            if (anyTicked)
                break;
            up->setCheckState(kLabelColumn, Qt::Unchecked);
        }
    }
    SetSubtree(item, checked);
}

void ObStyleAttsEditTree::SetSubtree(QTreeWidgetItem* item, bool checked)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        const ObStyleAtt* attribute = AttributeOf(child);
        const bool enabled = !attribute || attribute->IsEnabled();
        // A disabled row is cleared even when the spread is ticking.
        child->setCheckState(kLabelColumn, checked && enabled ? Qt::Checked : Qt::Unchecked);
        SetSubtree(child, checked);
    }
}

// Starts from an empty set, so an id stays defined only if a ticked row carries it. Ticked rows
// without an attribute add nothing.
void ObStyleAttsEditTree::RebuildDefinedIds()
{
    if (!m_pStyle)
        return;
    ObStyleAttBools& ids = m_pStyle->GetDefinedIds();
    ids.Clear();
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (ObStyleAtt* attribute = AttributeOf(*it); attribute && IsTicked(*it))
            ids.Add(attribute->GetKindId());
}
