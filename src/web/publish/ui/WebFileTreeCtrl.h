#pragma once

#include <QIcon>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeWidget>

#include <QMultiHash>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/VUIImageList.h"

class DornelDoc;
class StoryNavigator;
class WebFileTreeItem;
class WebSiteDirectory;

// The published site as a tree: the site folders as folder rows and every
// published file as a row under the folder it goes into. Each row owns its
// item (WebFileTreeItem). Rows sort as the root, the pictures folder, the
// scripts folder, the other folders, then the files, names comparing
// digits as numbers. A typed label is checked (one plain name, the item's
// extension rule) and carried out by the item as one undo step. A row is
// dragged with the mouse onto a folder row or a file row (into that file's
// folder), the target framed on the way; Escape ends a drag without a move.
class WebFileTreeCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr UINT IdsNewFolder = 6314;
    static constexpr UINT IdsJavaClassRename = 6016;

    explicit WebFileTreeCtrl(DornelDoc* document, QWidget* parent = nullptr);
    ~WebFileTreeCtrl() override;

    // While one lives, InsertItem finds a row's twin among its siblings by
    // name through an index instead of reading every sibling: a whole fill
    // adds thousands of rows to one folder. Only rows added meanwhile are
    // indexed, so nothing else may rename or remove rows while it lives.
    // The rows are out of the view meanwhile, so that the view hears of the
    // fill once, not of every row, label and sort; FindFolderItem and
    // SortAll still reach them. The open folders and the current row come
    // back with them.
    class FillScope
    {
    public:
        explicit FillScope(WebFileTreeCtrl& tree);
        ~FillScope();
        FillScope(const FillScope&) = delete;
        FillScope& operator=(const FillScope&) = delete;

    private:
        WebFileTreeCtrl& m_Tree;
    };

    DornelDoc* GetDocument() const { return m_pDocument; }

    void InitImageList();
    // A folder row, filled with its folders (sorted); expanded at the top.
    QTreeWidgetItem* InsertFolder(WebSiteDirectory* folder, QTreeWidgetItem* parent);
    // The item as the parent's last child; an item standing for a file a
    // child already shows is deleted instead (null).
    // The item's name when the caller knows it already, else asked.
    QTreeWidgetItem* InsertItem(QTreeWidgetItem* parent, WebFileTreeItem* item, const CString* name = nullptr);
    QTreeWidgetItem* AddFileItem(const WebSiteDirectory* folder, WebFileTreeItem* item,
                                 const CString* name = nullptr);
    // Depth first from the start (the top row for none); null folder: the start.
    QTreeWidgetItem* FindFolderItem(const WebSiteDirectory* folder, QTreeWidgetItem* start = nullptr) const;
    QTreeWidgetItem* FindFileItem(const WebSiteDirectory* folder, const WebFileTreeItem& item) const;
    QTreeWidgetItem* FindChildByLabel(QTreeWidgetItem* parent, const CString& name) const;
    bool IsNameFree(QTreeWidgetItem* parent, const CString& name) const;
    // "new folder", else "new folder (1)", "(2)"... free ignoring case.
    CString MakeNewFolderName(QTreeWidgetItem* parent) const;
    // Some row below is a file or one of the site's own folders.
    bool HasFixedContent(QTreeWidgetItem* row) const;
    bool CanDeleteItem(QTreeWidgetItem* row) const;
    void RefreshImage(QTreeWidgetItem* row);
    void RefreshLabel(QTreeWidgetItem* row);
    // Keeps the folder rows in step with the document's folders.
    void SyncFolder(QTreeWidgetItem* folderRow, bool recursive, bool sort);
    void SortChildren(QTreeWidgetItem* row);
    void SortAll(QTreeWidgetItem* row = nullptr);
    // Negative when a comes first.
    static int CompareItems(const WebFileTreeItem& a, const WebFileTreeItem& b);
    // The row's subtree under the folder's row (expanded, sorted); null
    // when the folder has no row.
    QTreeWidgetItem* MoveItem(QTreeWidgetItem* row, const WebSiteDirectory* folder);
    // Moves the row's file into the target row's folder (the row itself
    // when it is a folder row, else its parent) through the item.
    QTreeWidgetItem* DropItem(QTreeWidgetItem* row, QTreeWidgetItem* target);
    // Starts label editing when the item allows renaming.
    bool EditLabel(QTreeWidgetItem* row);
    // The typed label: checked, then carried out by the row's item.
    void EndLabelEdit(QTreeWidgetItem* row, const CString& typed);

    // Runs the row item's edit action from the tree, then rebuilds the rows
    // of what its source publishes, before and after, so that renamed or
    // moved files show where they now go; the edited row stays selected.
    void EditItem(StoryNavigator* navigator, WebFileTreeItem& item);
    static WebFileTreeItem* ItemOf(const QTreeWidgetItem* row);
    // The folder a row stands for (a file row: its parent's).
    WebSiteDirectory* FolderOf(QTreeWidgetItem* row) const;
    void FreeItemData(QTreeWidgetItem* row);
    void FreeAllItemData(QTreeWidgetItem* row);
    // Every row's item deleted, every row gone.
    void ClearAll();

    // Shows a warning of the items.
    void ShowWarning(UINT stringId, const CString& argument);

    bool IsDragging() const { return m_Dragged.isValid(); }
    // The row a drop would move the dragged row into; null when none.
    QTreeWidgetItem* GetDropFolderRow() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetItem(QTreeWidgetItem* row, WebFileTreeItem* item, const QString& name);
    // The top rows, in the view or held out of it by a FillScope.
    int TopRowCount() const;
    QTreeWidgetItem* TopRow(int index) const;
    QTreeWidgetItem* CopySubtree(QTreeWidgetItem* row, QTreeWidgetItem* newParent);
    // The folder row a drop of the row on the target goes into (the target
    // itself when it is a folder row, else its parent); null for a drop on
    // itself or into the folder it is in.
    static QTreeWidgetItem* DropFolderFor(const QTreeWidgetItem* row, QTreeWidgetItem* target);
    void EndDrag();

    DornelDoc* m_pDocument;
    VUIImageList m_Images;
    // The images as icons, made once.
    std::vector<QIcon> m_Icons;
    // The children of each folder row by label, while a FillScope lives.
    std::unique_ptr<std::unordered_map<const QTreeWidgetItem*, QMultiHash<QString, QTreeWidgetItem*>>> m_pNames;
    // The top rows while a FillScope holds them out of the view.
    // A row made during a fill, joining its parent's children when the
    // parent is sorted (or the fill ends): all at once, in order.
    struct JoiningRow
    {
        QTreeWidgetItem* row;
        const WebFileTreeItem* item;
        QString name;
    };
    struct HeldRows
    {
        QList<QTreeWidgetItem*> top;
        std::vector<QTreeWidgetItem*> expanded;
        QTreeWidgetItem* current = nullptr;
        std::unordered_map<QTreeWidgetItem*, std::vector<JoiningRow>> joining;
    };
    // The rows waiting to join the parent, taken from the fill's list.
    std::vector<JoiningRow> TakeJoiningRows(QTreeWidgetItem* parent);
    std::unique_ptr<HeldRows> m_pHeld;
    // Indexes, not rows: a refill during a drag leaves them invalid.
    QPersistentModelIndex m_Pressed;
    QPoint m_PressPoint;
    QPersistentModelIndex m_Dragged;
    QPersistentModelIndex m_DropFolder;
};
