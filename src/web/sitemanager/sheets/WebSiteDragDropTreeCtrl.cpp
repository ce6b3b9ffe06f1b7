#include "web/sitemanager/sheets/WebSiteDragDropTreeCtrl.h"

#include <QMimeData>
#include <QMouseEvent>

namespace {

const char* const kNodeFormat = "application/x-tessary-site-node";

bool Holds(const QTreeWidgetItem* item, const QTreeWidgetItem* other)
{
    for (; other; other = other->parent())
        if (other == item)
            return true;
    return false;
}

} // namespace

WebSiteDragDropTreeCtrl::WebSiteDragDropTreeCtrl(QWidget* parent) : VUIDragDropTreeCtrl(parent)
{
    setHeaderHidden(true);
}

bool WebSiteDragDropTreeCtrl::TransferItem(QTreeWidgetItem* item, QTreeWidgetItem* target, bool asChild, bool first)
{
    return item && m_transfer && m_transfer(item, target, asChild, first);
}

bool WebSiteDragDropTreeCtrl::OnBeginDrag(QTreeWidgetItem* item, QMimeData& data)
{
    // The site itself stays where it is.
    if (!item || !item->parent())
        return false;
    m_pDragged = item;
    data.setData(QString::fromLatin1(kNodeFormat), QByteArray());
    return true;
}

int WebSiteDragDropTreeCtrl::OnDragOver(QTreeWidgetItem* item, const QMimeData* data)
{
    if (!m_pDragged || !data || !data->hasFormat(QString::fromLatin1(kNodeFormat)))
        return DropNone;
    // No page goes into its own subtree.
    if (!item || Holds(m_pDragged, item))
        return DropNone;
    return DropMove;
}

bool WebSiteDragDropTreeCtrl::OnDrop(QTreeWidgetItem* item, const QMimeData* data, int effect)
{
    QTreeWidgetItem* dragged = m_pDragged;
    m_pDragged = nullptr;
    if (effect != DropMove || !dragged || !item || !data || Holds(dragged, item))
        return false;
    // A drop on a row makes the page its last child; on the site itself,
    // the last top-level page.
    return TransferItem(dragged, item, true, false);
}

void WebSiteDragDropTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    // A right click selects the row under the pointer first.
    if (event->button() == Qt::RightButton)
        if (QTreeWidgetItem* item = itemAt(event->pos()))
            setCurrentItem(item);
    VUIDragDropTreeCtrl::mousePressEvent(event);
}
