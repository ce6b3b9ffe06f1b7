#pragma once

#include <QIcon>
#include <QTreeWidget>

#include <vector>

class DornelDoc;
class Tree;
class WebTree;
class WebTreeHtmlPage;

// The site tree with check boxes, from which the publish dialogs choose
// pages: page items carry their document-wide page index, HTML-page items
// may be checkable, external links never carry a check box.
class DocStructureTreeTessary : public QTreeWidget
{
    Q_OBJECT

public:
    // Icons of the four kinds of row.
    enum Icon
    {
        IconPage = 0,
        IconExternalLink = 1,
        IconFirstItem = 2,
        IconHtmlPage = 3,
    };
    // Item data: the site node, the page index (-1 for other kinds), the icon.
    static constexpr int NodeRole = Qt::UserRole;
    static constexpr int PageIndexRole = Qt::UserRole + 1;
    static constexpr int IconRole = Qt::UserRole + 2;

    explicit DocStructureTreeTessary(QWidget* parent = nullptr);

    // The whole site, expanded, with the initial page's item checked and
    // selected.
    void Fill(DornelDoc* document, int initialPage, bool htmlPagesCheckable);
    // Inserts the node, its next siblings and their children under the
    // parent item (the top when null), as Fill does.
    void AddSiteNodes(Tree* node, QTreeWidgetItem* parent);

    void SelectAll();
    void SelectNone();
    // Gives the state to the item, its next siblings and, recursively, all
    // their children; external links are skipped.
    void SetBranchCheck(QTreeWidgetItem* first, bool state);

    std::vector<int> GetCheckedPageIndices() const;
    std::vector<WebTreeHtmlPage*> GetCheckedHtmlPages() const;

    static WebTree* GetNode(const QTreeWidgetItem* item);
    static bool IsExternalLink(const QTreeWidgetItem* item);
    static bool IsCheckable(const QTreeWidgetItem* item);
    // The item of the node, or null.
    QTreeWidgetItem* FindItem(const WebTree* node) const;
    // The tree's own images, one for each Icon, made with the tree and
    // gone with it.
    const std::vector<QIcon>& GetImageList() const { return m_imageList; }

private:
    void SetAll(bool state);
    int PageIndexOf(const WebTree* node) const;

    std::vector<QIcon> m_imageList;
    DornelDoc* m_pDocument = nullptr;
    bool m_bHtmlPagesCheckable = true;
};
