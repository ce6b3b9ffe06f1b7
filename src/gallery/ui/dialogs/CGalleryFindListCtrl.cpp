#include "gallery/ui/dialogs/CGalleryFindListCtrl.h"

#include "gallery/objects/CGalleryImage.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "platform/common/ResourceStrings.h"

CGalleryFindListCtrl::CGalleryFindListCtrl(CGalleryListCtrl* list, QWidget* parent)
    : QTreeWidget(parent), m_pList(list)
{
    setObjectName(QStringLiteral("25431"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setHeaderLabels({LoadResString(6228).ToQString(), LoadResString(6220).ToQString()});
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { OnResultClicked(indexOfTopLevelItem(item)); });
}

void CGalleryFindListCtrl::AddResult(int position, const QString& caption)
{
    auto* item = new QTreeWidgetItem(this, {QString::number(position), caption});
    item->setData(0, Qt::UserRole, position);
}

void CGalleryFindListCtrl::AddResults(const std::vector<std::pair<int, QString>>& results)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(results.size()));
    for (const auto& [position, caption] : results) {
        auto* item = new QTreeWidgetItem({QString::number(position), caption});
        item->setData(0, Qt::UserRole, position);
        items.push_back(item);
    }
    addTopLevelItems(items);
}

int CGalleryFindListCtrl::GetResultPosition(int index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void CGalleryFindListCtrl::OnResultClicked(int index)
{
    const int position = GetResultPosition(index);
    if (!m_pList || position < 1)
        return;
    // The list may be sorted by any column: the row is the image's.
    for (int row = 0; row < m_pList->GetImageRowCount(); ++row)
        if (CGalleryImage* image = m_pList->GetRowImage(row); image && image->GetPosition() == position) {
            m_pList->ScrollToRow(row, CGalleryListCtrl::ColCaption, true);
            return;
        }
}
