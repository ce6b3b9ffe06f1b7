/*
 * Shows the document's site nodes as rows with check boxes and reads the ticked rows back as page
 * indices or HTML-page nodes. Fill keeps the document and the HTML-page flag, then AddSiteNodes
 * walks siblings and children and stores each row's node, page index and icon as item data. The
 * later queries work from that item data and the check states, not from the site itself. The rows
 * hold plain node pointers and own nothing, so the tree has to be filled again once site nodes are
 * deleted, before a query follows a stale pointer.
 */
#include "web/publish/ui/DocStructureTreeTessary.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidgetItemIterator>

#include "document/DornelDoc.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"

namespace {

// Small drawn icons: a page, a link, the home page, an HTML page.
QIcon MakeIcon(int kind)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Indexed by kind, so the order must follow the Icon enum and kind must stay within 0 to 3.
    const QColor colours[] = {QColor(70, 110, 180), QColor(60, 150, 60), QColor(200, 120, 40), QColor(150, 70, 150)};
    painter.setPen(colours[kind]);
    painter.setBrush(Qt::white);
    if (kind == DocStructureTreeTessary::IconExternalLink)
        painter.drawEllipse(2, 2, 11, 11);
    else
        painter.drawRect(3, 1, 9, 13);
    if (kind == DocStructureTreeTessary::IconHtmlPage)
        painter.drawText(QRect(3, 1, 10, 14), Qt::AlignCenter, QStringLiteral("<>"));
    // The painter has to let go of the image before the image is converted.
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

DocStructureTreeTessary::DocStructureTreeTessary(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Pushing in enum order makes an Icon value the index of its own image, which AddSiteNodes
    // relies on.
    for (int icon = IconPage; icon <= IconHtmlPage; ++icon)
        m_imageList.push_back(MakeIcon(icon));
}

void DocStructureTreeTessary::Fill(DornelDoc* document, int initialPage, bool htmlPagesCheckable)
{
    clear();
    // Both fields must be set before AddSiteNodes runs: PageIndexOf searches this document, and
    // the flag decides whether HTML-page rows get a box.
    m_pDocument = document;
    m_bHtmlPagesCheckable = htmlPagesCheckable;
    // The root gets no row of its own; its children become the top level. A null document leaves
    // the tree empty.
    WebTree* root = document ? document->GetSiteRoot() : nullptr;
    if (root)
        AddSiteNodes(root->GetFirstChild(), nullptr);
    expandAll();
    // Links and HTML pages carry index -1, so without the test for initialPage >= 0 a caller
    // passing -1 would get the first such row ticked.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if ((*it)->data(0, PageIndexRole).toInt() == initialPage && initialPage >= 0) {
            (*it)->setCheckState(0, Qt::Checked);
            setCurrentItem(*it);
            break;
        }
}

void DocStructureTreeTessary::AddSiteNodes(Tree* node, QTreeWidgetItem* parent)
{
    for (; node; node = node->GetNextSibling()) {
        // A sibling of another type is passed over together with its children, and the walk goes
        // on with the next one.
        auto* web = dynamic_cast<WebTree*>(node);
        if (!web)
            continue;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, web->GetTitle().ToQString());
        item->setData(0, NodeRole, QVariant::fromValue(static_cast<void*>(web)));
        int icon = IconPage;
        int page = -1;
        bool checkable = true;
        if (dynamic_cast<WebTreeExternalLink*>(web)) {
            icon = IconExternalLink;
            checkable = false;
        } else if (dynamic_cast<WebTreeHtmlPage*>(web)) {
            icon = IconHtmlPage;
            checkable = m_bHtmlPagesCheckable;
        } else {
            page = PageIndexOf(web);
        }
        // The item constructor has already inserted the row, so a count of 1 at the top level
        // means this is the very first one. Only the icon changes: a link or HTML page in first
        // place keeps its page index and its check box rule.
        if (topLevelItemCount() == 1 && !parent)
            icon = IconFirstItem;
        item->setData(0, PageIndexRole, page);
        item->setData(0, IconRole, icon);
        item->setIcon(0, m_imageList[size_t(icon)]);
        if (checkable) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        } else {
            // New items are user-checkable by default, so the flag is removed here. No check state
            // is set either, because Qt draws a box as soon as a row has one.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
        AddSiteNodes(web->GetFirstChild(), item);
    }
}

int DocStructureTreeTessary::PageIndexOf(const WebTree* node) const
{
    const auto* page = dynamic_cast<const WebSiteDocPage*>(node);
    if (!page || !m_pDocument)
        return -1;
    // A linear search, run once for each row that is neither a link nor an HTML page. The result
    // is -1 when no document page belongs to the node.
    const int count = m_pDocument->GetNumPages();
    for (int index = 0; index < count; ++index)
        if (m_pDocument->GetSitePageOfPage(index) == page)
            return index;
    return -1;
}

void DocStructureTreeTessary::SetAll(bool state)
{
    // Rows that are not checkable must be skipped, since setting a state on them would make a box
    // appear.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (IsCheckable(*it))
            (*it)->setCheckState(0, state ? Qt::Checked : Qt::Unchecked);
}

void DocStructureTreeTessary::SelectAll()
{
    SetAll(true);
}

void DocStructureTreeTessary::SelectNone()
{
    SetAll(false);
}

void DocStructureTreeTessary::SetBranchCheck(QTreeWidgetItem* first, bool state)
{
    if (!first)
        return;
    QTreeWidgetItem* parent = first->parent();
    // Starts at the given item, so siblings before it keep their marks. With the third of five
    // children given, rows 2, 3 and 4 change, along with everything below them. The descent also
    // goes through rows that have no box themselves.
    const int start = parent ? parent->indexOfChild(first) : indexOfTopLevelItem(first);
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int i = start; i < count; ++i) {
        QTreeWidgetItem* item = parent ? parent->child(i) : topLevelItem(i);
        if (IsCheckable(item))
            item->setCheckState(0, state ? Qt::Checked : Qt::Unchecked);
        if (item->childCount() > 0)
            SetBranchCheck(item->child(0), state);
    }
}

std::vector<int> DocStructureTreeTessary::GetCheckedPageIndices() const
{
    std::vector<int> pages;
    // The iterator takes only a non-const tree, hence the cast; nothing is modified. Rows come
    // parent before child, so the indices follow the tree and need not be ascending.
    for (QTreeWidgetItemIterator it(const_cast<DocStructureTreeTessary*>(this)); *it; ++it) {
        const int page = (*it)->data(0, PageIndexRole).toInt();
        if (page >= 0 && IsCheckable(*it) && (*it)->checkState(0) == Qt::Checked)
            pages.push_back(page);
    }
    return pages;
}

std::vector<WebTreeHtmlPage*> DocStructureTreeTessary::GetCheckedHtmlPages() const
{
    std::vector<WebTreeHtmlPage*> items;
    for (QTreeWidgetItemIterator it(const_cast<DocStructureTreeTessary*>(this)); *it; ++it)
        if (auto* html = dynamic_cast<WebTreeHtmlPage*>(GetNode(*it)))
            if (IsCheckable(*it) && (*it)->checkState(0) == Qt::Checked)
                items.push_back(html);
    return items;
}

WebTree* DocStructureTreeTessary::GetNode(const QTreeWidgetItem* item)
{
    // AddSiteNodes stored the pointer as a WebTree* turned into void*, so it must be cast back to
    // exactly that type before any dynamic_cast.
    return item ? static_cast<WebTree*>(item->data(0, NodeRole).value<void*>()) : nullptr;
}

bool DocStructureTreeTessary::IsExternalLink(const QTreeWidgetItem* item)
{
    return dynamic_cast<WebTreeExternalLink*>(GetNode(item)) != nullptr;
}

bool DocStructureTreeTessary::IsCheckable(const QTreeWidgetItem* item)
{
    // Accepts null, so callers can pass currentItem() or a FindItem result directly.
    return item && (item->flags() & Qt::ItemIsUserCheckable) && !IsExternalLink(item);
}

QTreeWidgetItem* DocStructureTreeTessary::FindItem(const WebTree* node) const
{
    for (QTreeWidgetItemIterator it(const_cast<DocStructureTreeTessary*>(this)); *it; ++it)
        if (GetNode(*it) == node)
            return *it;
    return nullptr;
}
