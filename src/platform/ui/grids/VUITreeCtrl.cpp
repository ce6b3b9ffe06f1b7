/*
 * Extends Qt's tree widget with item data, colours, label search and stepping through shown rows.
 * Pointer and colours are kept in column 0 of the item itself, under roles, so the control holds
 * no tables that would need updating when rows go.
 */
#include "platform/ui/grids/VUITreeCtrl.h"

#include <QTreeWidgetItemIterator>

namespace {
constexpr int kItemDataRole = Qt::UserRole + 100;
} // namespace

VUITreeCtrl::VUITreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // Lets the view measure one row for all, so every row must have the same height.
    setUniformRowHeights(true);
}

VUITreeCtrl::~VUITreeCtrl() = default;

void VUITreeCtrl::SetItemData(QTreeWidgetItem* item, const void* data)
{
    // Only the address is stored, as an integer; the tree does not own or delete what it points
    // to.
    if (item)
        item->setData(0, kItemDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

void* VUITreeCtrl::GetItemData(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<void*>(item->data(0, kItemDataRole).value<quintptr>()) : nullptr;
}

void VUITreeCtrl::SetItemColours(QTreeWidgetItem* item, const QColor& text, const QColor& background)
{
    if (!item)
        return;
    // An empty QVariant clears an earlier colour of the row.
    item->setData(0, Qt::ForegroundRole, text.isValid() ? QVariant(text) : QVariant());
    item->setData(0, Qt::BackgroundRole, background.isValid() ? QVariant(background) : QVariant());
}

QTreeWidgetItem* VUITreeCtrl::FindItemByLabel(const QString& label, Qt::CaseSensitivity sensitivity,
                                               bool visibleOnly) const
{
    const QTreeWidgetItemIterator::IteratorFlags flags =
        visibleOnly ? QTreeWidgetItemIterator::NotHidden : QTreeWidgetItemIterator::All;
    for (QTreeWidgetItemIterator it(const_cast<VUITreeCtrl*>(this), flags); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (visibleOnly) {
            bool shown = true;
            // The NotHidden flag looks at the row itself only, so the ancestors are walked here;
            // one collapsed ancestor is enough to skip the row.
            for (QTreeWidgetItem* parent = item->parent(); parent && shown; parent = parent->parent())
                shown = parent->isExpanded();
            if (!shown)
                continue;
        }
        if (item->text(0).compare(label, sensitivity) == 0)
            return item;
    }
    return nullptr;
}

int VUITreeCtrl::GetItemDepth(const QTreeWidgetItem* item)
{
    int depth = 0;
    // A top-level row has depth 0, its grandchild 2; null also gives 0.
    for (const QTreeWidgetItem* parent = item ? item->parent() : nullptr; parent; parent = parent->parent())
        ++depth;
    return depth;
}

QTreeWidgetItem* VUITreeCtrl::GetFirstVisible() const
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (!topLevelItem(i)->isHidden())
            return topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* VUITreeCtrl::GetNextVisible(QTreeWidgetItem* item) const
{
    // The view's own layout decides what lies below.
    return item ? itemBelow(item) : nullptr;
}

QTreeWidgetItem* VUITreeCtrl::GetPrevVisible(QTreeWidgetItem* item) const
{
    return item ? itemAbove(item) : nullptr;
}
