/*
 * Shows a web site's folders and files as rows that carry WebFileTreeItem objects, and keeps the
 * rows in step with the document. InsertFolder and SyncFolder mirror the WebSiteDirectory tree,
 * file rows come in through InsertItem, and SortChildren orders them. During a FillScope the rows
 * are held outside the widget and joined to it at the end. Drops, renames and edits let the item
 * or its command act first and then bring the rows into line. Deleting a row does not delete its
 * item, so the item must be freed or handed on first.
 */
#include "web/publish/ui/WebFileTreeCtrl.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>
#include <memory>

#include "document/DornelDoc.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/WebFileTreeItem.h"
#include "web/publish/WebFileTreeItemDir.h"
#include "web/publish/WebFileTreeItemSpread.h"
#include "web/publish/WebFileUpdateVisitor.h"
#include "web/publish/ui/FileExtensionChecker.h"

namespace {

// A type number of its own lets AsFileRow recognise these rows by a compare and then cast
// statically.
constexpr int kFileRowType = QTreeWidgetItem::UserType + 7;

// A row and the item it owns. The item is read on every sort, search and
// clearing of thousands of rows: a member, not a variant in the row's data.
class FileRow : public QTreeWidgetItem
{
public:
    // A row without a parent, for InsertItem to hold back during a fill.
    FileRow() : QTreeWidgetItem(kFileRowType) {}
    explicit FileRow(QTreeWidgetItem* parent) : QTreeWidgetItem(parent, kFileRowType) {}
    explicit FileRow(QTreeWidget* tree) : QTreeWidgetItem(tree, kFileRowType) {}
    // Out of its parent while still a file row: what the view says of the
    // removal (a new current row) may read its siblings, this row among them.
    ~FileRow() override
    {
        if (QTreeWidgetItem* above = parent())
            above->removeChild(this);
        else if (QTreeWidget* tree = treeWidget())
            tree->takeTopLevelItem(tree->indexOfTopLevelItem(this));
    }
    // Two rows with one item would free it twice. CopySubtree shares items on purpose, and
    // MoveItem then clears the old rows.
    FileRow(const FileRow&) = delete;
    FileRow& operator=(const FileRow&) = delete;

    // The destructor leaves this alone: FreeItemData, FreeAllItemData or ClearAll has to delete
    // it, or MoveItem hand it to another row.
    WebFileTreeItem* item = nullptr;
};

FileRow* AsFileRow(const QTreeWidgetItem* row)
{
    return row && row->type() == kFileRowType ? static_cast<FileRow*>(const_cast<QTreeWidgetItem*>(row))
                                              : nullptr;
}

// Ranks of the rows: higher comes first.
int RankOf(const WebFileTreeItem& item)
{
    // Asked for every row of every sort: files need no cast.
    if (!item.IsFolder())
        return 0;
    const auto* folder = dynamic_cast<const WebFileTreeItemDir*>(&item);
    // A folder item of any other class ranks with the files.
    if (!folder)
        return 0;
    if (folder->IsRoot())
        return 4;
    if (folder->IsImagesFolder())
        return 3;
    if (folder->IsScriptsFolder())
        return 2;
    return 1;
}

// Runs of digits compare as numbers, everything else one character at a
// time ignoring case: file2 before file10. Views, so that a sort of
// thousands of names makes no string per comparison; equal characters and
// the digits are compared in place, as most names of a folder share a
// stem and differ in a number.
int NaturalCompare(QStringView a, QStringView b)
{
    // Up to '9' two compares settle it; only characters above that need Qt's lookup, which also
    // knows the digits of other scripts.
    const auto isDigit = [](QChar c) { return c.unicode() <= u'9' ? c.unicode() >= u'0' : c.isDigit(); };
    // The characters both begin with compare equal either way: skipped, back
    // to the start of a digit run they end in.
    qsizetype same = 0;
    for (const qsizetype shorter = std::min(a.size(), b.size()); same < shorter && a[same] == b[same];)
        ++same;
    // A number must be compared whole. "a19" and "a103" share "a1", and comparing the rests 9 and
    // 03 would put 19 last; going back to the "a" compares 19 with 103.
    while (same > 0 && isDigit(a[same - 1]))
        --same;
    qsizetype i = same;
    qsizetype j = same;
    while (i < a.size() && j < b.size()) {
        const QChar ca = a[i];
        const QChar cb = b[j];
        const bool digitA = isDigit(ca);
        if (digitA && isDigit(cb)) {
            // Leading zeros count for nothing; then the longer run is the
            // greater number, and runs of one length compare digit by digit.
            while (i + 1 < a.size() && a[i] == u'0' && isDigit(a[i + 1]))
                ++i;
            while (j + 1 < b.size() && b[j] == u'0' && isDigit(b[j + 1]))
                ++j;
            qsizetype ei = i;
            qsizetype ej = j;
            // The first differing digit counts only if both runs end together. For "file2" and
            // "file10" it says 2 > 1, but the second run goes on, so moreB is set and the result
            // is -1.
            int firstDifference = 0;
            for (; ei < a.size() && ej < b.size() && isDigit(a[ei]) && isDigit(b[ej]); ++ei, ++ej)
                if (firstDifference == 0 && a[ei] != b[ej])
                    firstDifference = a[ei].unicode() < b[ej].unicode() ? -1 : 1;
            const bool moreA = ei < a.size() && isDigit(a[ei]);
            const bool moreB = ej < b.size() && isDigit(b[ej]);
            if (moreA != moreB)
                return moreA ? 1 : -1;
            if (firstDifference != 0)
                return firstDifference;
            i = ei;
            j = ej;
            continue;
        }
        // Case is folded only for characters that differ, so equal ones cost a single compare.
        if (ca != cb)
            if (const QChar fa = ca.toCaseFolded(), fb = cb.toCaseFolded(); fa != fb)
                return fa < fb ? -1 : 1;
        ++i;
        ++j;
    }
    // What is left over counts, not the full lengths: "file02" and "file2" both end here with
    // nothing left and compare equal, while "file" comes before "files".
    return a.size() - i == b.size() - j ? 0 : (a.size() - i < b.size() - j ? -1 : 1);
}

// The label editor: its text goes to the tree's check, never straight into
// the row.
class FileLabelDelegate : public QStyledItemDelegate
{
public:
    explicit FileLabelDelegate(WebFileTreeCtrl* tree) : QStyledItemDelegate(tree), m_pTree(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // The folder a drop would move the dragged row into.
        if (QTreeWidgetItem* target = m_pTree->GetDropFolderRow(); target && m_pTree->itemFromIndex(index) == target) {
            painter->save();
            painter->setPen(option.palette.color(QPalette::Highlight));
            // The outline is drawn one pixel beyond the rectangle's width and height, so it is
            // shrunk to stay inside the row.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // Read by property name, so any editor widget with a "text" property will do.
        const QString text = editor->property("text").toString();
        QTreeWidgetItem* row = m_pTree->itemFromIndex(index);
        // After the editor has gone: the check may ask questions.
        QMetaObject::invokeMethod(
            m_pTree, [tree = m_pTree, row, text] { tree->EndLabelEdit(row, CString(text)); },
            Qt::QueuedConnection);
    }

private:
    WebFileTreeCtrl* m_pTree;
};

} // namespace

WebFileTreeCtrl::WebFileTreeCtrl(DornelDoc* document, QWidget* parent)
    : QTreeWidget(parent), m_pDocument(document)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // The view's own clicks and keys open no editor. EditLabel opens it, after asking the item
    // whether it can be renamed.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new FileLabelDelegate(this));
}

WebFileTreeCtrl::~WebFileTreeCtrl()
{
    // The base class deletes the rows but knows nothing of their items.
    ClearAll();
}

void WebFileTreeCtrl::InitImageList()
{
    m_Images.Create(16, 16, Qt::white);
    // The order matters: an item's GetImage number is used as an index into the icons built from
    // this list.
    for (unsigned id : {15017u, 15063u, 15064u, 15078u, 15068u, 15065u, 15081u, 15071u, 15080u, 15066u,
                        15077u, 15074u, 15106u})
        // A missing picture keeps its place, so the indexes after it still
        // name their own pictures.
        if (m_Images.AddFromResource(id) < 0)
            m_Images.Add(QImage());
    // Icons are made once and shared by the rows. A picture that failed to load gives an empty
    // icon at its own index.
    m_Icons.clear();
    for (int i = 0; i < m_Images.GetImageCount(); ++i) {
        const QImage image = m_Images.GetImage(i);
        m_Icons.push_back(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    }
}

WebFileTreeItem* WebFileTreeCtrl::ItemOf(const QTreeWidgetItem* row)
{
    const FileRow* file = AsFileRow(row);
    return file ? file->item : nullptr;
}

void WebFileTreeCtrl::SetItem(QTreeWidgetItem* row, WebFileTreeItem* item, const QString& name)
{
    // The former item is not freed here, so a row that has one must have it freed or moved first.
    if (FileRow* file = AsFileRow(row))
        file->item = item;
    if (item) {
        row->setText(0, name);
        RefreshImage(row);
        // Editable is needed for editItem to open an editor at all; whether this item may be
        // renamed is asked in EditLabel.
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
        if (item->CanMove())
            flags |= Qt::ItemIsDragEnabled;
        if (item->IsFolder())
            flags |= Qt::ItemIsDropEnabled;
        row->setFlags(flags);
    }
}

int WebFileTreeCtrl::TopRowCount() const
{
    // During a fill the top rows are out of the widget, so its own count would miss them. TopRow
    // makes the same switch.
    return m_pHeld ? static_cast<int>(m_pHeld->top.size()) : topLevelItemCount();
}

QTreeWidgetItem* WebFileTreeCtrl::TopRow(int index) const
{
    if (!m_pHeld)
        return topLevelItem(index);
    return index >= 0 && index < m_pHeld->top.size() ? m_pHeld->top[index] : nullptr;
}

void WebFileTreeCtrl::RefreshImage(QTreeWidgetItem* row)
{
    const WebFileTreeItem* item = ItemOf(row);
    if (!item)
        return;
    const int image = item->GetImage();
    // A number outside the list clears the icon instead of reading past the end.
    row->setIcon(0, image >= 0 && image < int(m_Icons.size()) ? m_Icons[size_t(image)] : QIcon());
}

void WebFileTreeCtrl::RefreshLabel(QTreeWidgetItem* row)
{
    if (const WebFileTreeItem* item = ItemOf(row))
        row->setText(0, item->GetName().ToQString());
    RefreshImage(row);
}

// Takes over the item in every case. If the parent already has a row for the same file, the item
// is deleted and null returned, so the caller must not use it after a null. Rows at the top level
// are not checked for duplicates. A known name saves asking the item for it.
QTreeWidgetItem* WebFileTreeCtrl::InsertItem(QTreeWidgetItem* parent, WebFileTreeItem* item,
                                             const CString* knownName)
{
    if (!item)
        return nullptr;
    // Rows for the same file show the same name: only those are asked.
    const QString name = (knownName ? *knownName : item->GetName()).ToQString();
    const auto twin = [&](const QTreeWidgetItem* child) {
        const WebFileTreeItem* other = ItemOf(child);
        return other && item->IsSame(*other);
    };
    QMultiHash<QString, QTreeWidgetItem*>* siblings = nullptr;
    if (parent && m_pNames) {
        // Only a fill has this index. A parent's entry is built from its present rows on first use
        // and grows with each insertion, so adding thousands of files does not scan all the
        // siblings each time.
        auto [entry, added] = m_pNames->try_emplace(parent);
        siblings = &entry->second;
        if (added)
            for (int i = 0; i < parent->childCount(); ++i)
                siblings->insert(parent->child(i)->text(0), parent->child(i));
        for (auto [it, end] = siblings->equal_range(name); it != end; ++it)
            if (twin(it.value())) {
                delete item;
                return nullptr;
            }
    } else if (parent) {
        // Outside a fill the siblings are scanned. The label is compared first, so IsSame is asked
        // only of rows with the same name.
        for (int i = 0; i < parent->childCount(); ++i)
            if (QTreeWidgetItem* child = parent->child(i); child->text(0) == name && twin(child)) {
                delete item;
                return nullptr;
            }
    }
    if (parent && m_pHeld) {
        auto* row = new FileRow;
        SetItem(row, item, name);
        if (siblings)
            siblings->insert(name, row);
        // The row has no parent yet: it waits here until SortChildren or the end of the fill
        // attaches it. The name is kept beside it as the sort key.
        m_pHeld->joining[parent].push_back({row, item, name});
        return row;
    }
    QTreeWidgetItem* row = parent ? new FileRow(parent) : new FileRow(this);
    SetItem(row, item, name);
    if (siblings)
        siblings->insert(name, row);
    return row;
}

std::vector<WebFileTreeCtrl::JoiningRow> WebFileTreeCtrl::TakeJoiningRows(QTreeWidgetItem* parent)
{
    if (!m_pHeld)
        return {};
    const auto found = m_pHeld->joining.find(parent);
    if (found == m_pHeld->joining.end())
        return {};
    std::vector<JoiningRow> rows = std::move(found->second);
    // The entry is erased with the rows taken, so the end of the fill cannot add them a second
    // time.
    m_pHeld->joining.erase(found);
    return rows;
}

// Takes all top rows out of the widget, so the view does not have to follow each row added. The
// current row and the open rows are noted first, because removal loses both; they are used again
// at the end, so they must still exist when the scope closes.
WebFileTreeCtrl::FillScope::FillScope(WebFileTreeCtrl& tree) : m_Tree(tree)
{
    m_Tree.m_pNames = std::make_unique<
        std::unordered_map<const QTreeWidgetItem*, QMultiHash<QString, QTreeWidgetItem*>>>();
    auto held = std::make_unique<HeldRows>();
    held->current = m_Tree.currentItem();
    std::function<void(QTreeWidgetItem*)> noteExpanded = [&](QTreeWidgetItem* row) {
        if (row->isExpanded())
            held->expanded.push_back(row);
        for (int i = 0; i < row->childCount(); ++i)
            noteExpanded(row->child(i));
    };
    for (int i = 0; i < m_Tree.topLevelItemCount(); ++i)
        noteExpanded(m_Tree.topLevelItem(i));
    while (m_Tree.topLevelItemCount() > 0)
        held->top.push_back(m_Tree.takeTopLevelItem(0));
    m_Tree.m_pHeld = std::move(held);
}

WebFileTreeCtrl::FillScope::~FillScope()
{
    // The index is only good while InsertItem keeps it up to date, so it ends with the fill.
    m_Tree.m_pNames.reset();
    // Rows of folders no sort reached join them as they came.
    for (auto& [parent, rows] : m_Tree.m_pHeld->joining) {
        QList<QTreeWidgetItem*> children;
        for (const JoiningRow& joining : rows)
            children << joining.row;
        parent->addChildren(children);
    }
    // Cleared before the rows return, so that TopRow and TopRowCount read the widget again. The
    // waiting rows were attached above, while their parents were still outside the view, and so
    // arrive together with them.
    const std::unique_ptr<HeldRows> held = std::move(m_Tree.m_pHeld);
    m_Tree.addTopLevelItems(held->top);
    // A row can be opened only once it is in a view, so this follows addTopLevelItems.
    for (QTreeWidgetItem* open : held->expanded)
        open->setExpanded(true);
    if (held->current)
        m_Tree.setCurrentItem(held->current);
}

QTreeWidgetItem* WebFileTreeCtrl::InsertFolder(WebSiteDirectory* folder, QTreeWidgetItem* parent)
{
    QTreeWidgetItem* row = InsertItem(parent, new WebFileTreeItemDir(m_pDocument, folder));
    if (!row)
        return nullptr;
    // SyncFolder calls back here for each subfolder without a row, so this one call builds the
    // whole branch. Only a top row is opened afterwards.
    SyncFolder(row, true, true);
    if (!parent)
        row->setExpanded(true);
    return row;
}

// Like InsertItem this takes over the item: it is deleted when the folder has no row. Null means
// either that or a duplicate.
QTreeWidgetItem* WebFileTreeCtrl::AddFileItem(const WebSiteDirectory* folder, WebFileTreeItem* item,
                                              const CString* name)
{
    QTreeWidgetItem* row = FindFolderItem(folder);
    if (!row) {
        delete item;
        return nullptr;
    }
    return InsertItem(row, item, name);
}

QTreeWidgetItem* WebFileTreeCtrl::FindFolderItem(const WebSiteDirectory* folder, QTreeWidgetItem* start) const
{
    if (!start)
        start = TopRow(0);
    // A null folder means the starting row itself, which by default is the first top row.
    if (!folder || !start)
        return start;
    std::function<QTreeWidgetItem*(QTreeWidgetItem*)> find = [&](QTreeWidgetItem* row) -> QTreeWidgetItem* {
        if (const auto* dir = dynamic_cast<const WebFileTreeItemDir*>(ItemOf(row));
            dir && dir->GetFolder() == folder)
            return row;
        // Only attached children are searched. During a fill, a folder row still waiting to join
        // is not found until its parent has been sorted.
        for (int i = 0; i < row->childCount(); ++i)
            if (QTreeWidgetItem* found = find(row->child(i)))
                return found;
        return nullptr;
    };
    return find(start);
}

QTreeWidgetItem* WebFileTreeCtrl::FindFileItem(const WebSiteDirectory* folder,
                                               const WebFileTreeItem& item) const
{
    QTreeWidgetItem* parent = FindFolderItem(folder);
    // Looks at the folder's direct children only, and matches by IsSame, not by label.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (const WebFileTreeItem* other = ItemOf(parent->child(i)); other && item.IsSame(*other))
            return parent->child(i);
    return nullptr;
}

QTreeWidgetItem* WebFileTreeCtrl::FindChildByLabel(QTreeWidgetItem* parent, const CString& name) const
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (CString(parent->child(i)->text(0)).CompareNoCase(name) == 0)
            return parent->child(i);
    return nullptr;
}

bool WebFileTreeCtrl::IsNameFree(QTreeWidgetItem* parent, const CString& name) const
{
    // Asks the items for their names, where FindChildByLabel reads the labels. Without a parent
    // any name is free.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (const WebFileTreeItem* item = ItemOf(parent->child(i));
            item && item->GetName().CompareNoCase(name) == 0)
            return false;
    return true;
}

CString WebFileTreeCtrl::MakeNewFolderName(QTreeWidgetItem* parent) const
{
    const CString base = LoadResString(IdsNewFolder);
    if (IsNameFree(parent, base))
        return base;
    CString name;
    // Tries the plain name, then numbers: if the base and "(1)" are taken, the result ends in
    // "(2)". The loop stops after 998, and 999 is then returned without a test.
    for (int n = 1; n < 999; ++n) {
        name.Format(u"%s (%d)", base, n);
        if (IsNameFree(parent, name))
            return name;
    }
    name.Format(u"%s (%d)", base, 999);
    return name;
}

// Tells whether anything but ordinary folders lies below the row. A folder with only empty
// subfolders gives false; one file at any depth, or a root, images or scripts folder, gives true.
bool WebFileTreeCtrl::HasFixedContent(QTreeWidgetItem* row) const
{
    for (int i = 0; row && i < row->childCount(); ++i) {
        QTreeWidgetItem* child = row->child(i);
        const WebFileTreeItem* item = ItemOf(child);
        const auto* folder = dynamic_cast<const WebFileTreeItemDir*>(item);
        if (!item || !folder || folder->IsRoot() || folder->IsImagesFolder() || folder->IsScriptsFolder())
            return true;
        if (HasFixedContent(child))
            return true;
    }
    return false;
}

bool WebFileTreeCtrl::CanDeleteItem(QTreeWidgetItem* row) const
{
    const WebFileTreeItem* item = ItemOf(row);
    // The row's content is only passed on as a fact; the item itself decides.
    return item && item->CanDelete(HasFixedContent(row));
}

WebSiteDirectory* WebFileTreeCtrl::FolderOf(QTreeWidgetItem* row) const
{
    // A folder row gives its own folder, a file row the nearest one above it. Null if no row on
    // the way up has a folder item.
    for (; row; row = row->parent())
        if (const auto* folder = dynamic_cast<const WebFileTreeItemDir*>(ItemOf(row)))
            return folder->GetFolder();
    return nullptr;
}

// Makes the folder rows below this one match the document: rows of folders that are gone are
// removed, remaining ones relabelled, and missing ones inserted. File rows are left as they are.
void WebFileTreeCtrl::SyncFolder(QTreeWidgetItem* folderRow, bool recursive, bool sort)
{
    const auto* dir = dynamic_cast<const WebFileTreeItemDir*>(ItemOf(folderRow));
    if (!dir || !dir->GetFolder())
        return;
    const std::vector<WebSiteDirectory*> children = dir->GetFolder()->GetChildren();
    // Runs backwards because deleting a row shifts the ones after it.
    for (int i = folderRow->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* child = folderRow->child(i);
        const auto* childDir = dynamic_cast<const WebFileTreeItemDir*>(ItemOf(child));
        if (!childDir)
            continue;
        if (std::find(children.begin(), children.end(), childDir->GetFolder()) != children.end()) {
            RefreshLabel(child);
            if (recursive)
                SyncFolder(child, true, sort);
        } else {
            // The items of the whole branch go first; deleting the row removes only the rows.
            FreeAllItemData(child);
            delete child;
        }
    }
    for (WebSiteDirectory* folder : children) {
        bool shown = false;
        for (int i = 0; i < folderRow->childCount() && !shown; ++i)
            if (const auto* childDir = dynamic_cast<const WebFileTreeItemDir*>(ItemOf(folderRow->child(i))))
                shown = childDir->GetFolder() == folder;
        // A new folder comes with its full sorted subtree, even when this call is neither
        // recursive nor sorting.
        if (!shown)
            InsertFolder(folder, folderRow);
    }
    if (sort)
        SortChildren(folderRow);
}

// Order by rank, then natural name, then description; negative means a comes first. SortChildren
// repeats these steps on its stored keys, so a change here is needed there too.
int WebFileTreeCtrl::CompareItems(const WebFileTreeItem& a, const WebFileTreeItem& b)
{
    const int ra = RankOf(a);
    const int rb = RankOf(b);
    if (ra != rb)
        return ra > rb ? -1 : 1;
    if (const int c = NaturalCompare(a.GetName().ToQString(), b.GetName().ToQString()); c != 0)
        return c;
    return a.GetDescription().CompareNoCase(b.GetDescription());
}

void WebFileTreeCtrl::SortChildren(QTreeWidgetItem* row)
{
    if (!row)
        return;
    // Each row's rank and name are read once, not per compare; the
    // description only where two names tie. The keys view names held
    // apart, so the sort moves plain values.
    struct Key
    {
        QTreeWidgetItem* row;
        int rank;
        QStringView name;
        const WebFileTreeItem* item;
    };
    // Taking the rows out forgets which were open and which was current.
    QTreeWidgetItem* current = currentItem();
    std::vector<QTreeWidgetItem*> expanded;
    std::function<void(QTreeWidgetItem*)> noteExpanded = [&](QTreeWidgetItem* r) {
        if (r->isExpanded())
            expanded.push_back(r);
        for (int i = 0; i < r->childCount(); ++i)
            noteExpanded(r->child(i));
    };
    for (int i = 0; i < row->childCount(); ++i)
        noteExpanded(row->child(i));
    std::vector<Key> keys;
    // A moved name keeps its characters where they are: the views stay good.
    std::vector<QString> names;
    for (QTreeWidgetItem* child : row->childCount() > 0 ? row->takeChildren() : QList<QTreeWidgetItem*>()) {
        const WebFileTreeItem* item = ItemOf(child);
        // The label is the item's name (SetItem, RefreshLabel).
        names.push_back(item ? child->text(0) : QString());
        keys.push_back({child, item ? RankOf(*item) : 0, names.back(), item});
    }
    // Waiting rows become part of the folder here. They follow the present rows, and the stable
    // sort keeps that order where everything ties.
    std::vector<JoiningRow> joiningRows = TakeJoiningRows(row);
    // These views point into joiningRows, which must stay unchanged until the sort is done.
    for (JoiningRow& joining : joiningRows)
        keys.push_back({joining.row, RankOf(*joining.item), joining.name, joining.item});
    const auto descriptionOf = [](const Key& key) { return key.item ? key.item->GetDescription() : CString(); };
    std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.rank != b.rank)
            return a.rank > b.rank;
        if (const int c = NaturalCompare(a.name, b.name); c != 0)
            return c < 0;
        // Reached for names that compare equal without being identical, such as "file02" and
        // "file2", or for the same name twice.
        return descriptionOf(a).CompareNoCase(descriptionOf(b)) < 0;
    });
    QList<QTreeWidgetItem*> children;
    for (const Key& key : keys)
        children << key.row;
    row->addChildren(children);
    for (QTreeWidgetItem* open : expanded)
        open->setExpanded(true);
    // The current row may be anywhere in the tree. It is set again only if taking the rows out
    // moved it.
    if (current && currentItem() != current)
        setCurrentItem(current);
}

void WebFileTreeCtrl::SortAll(QTreeWidgetItem* row)
{
    if (!row) {
        // No row means the whole tree, read through TopRow so that it also works during a fill.
        for (int i = 0; i < TopRowCount(); ++i)
            SortAll(TopRow(i));
        return;
    }
    for (int i = 0; i < row->childCount(); ++i)
        SortAll(row->child(i));
    SortChildren(row);
}

// Builds new rows under newParent that point to the same items as the old ones. Until the caller
// clears one side, each item has two rows, and freeing through both would delete it twice. Labels
// are cut to 511 characters.
QTreeWidgetItem* WebFileTreeCtrl::CopySubtree(QTreeWidgetItem* row, QTreeWidgetItem* newParent)
{
    auto* copy = new FileRow(newParent);
    copy->setText(0, row->text(0).left(511));
    copy->setIcon(0, row->icon(0));
    copy->setFlags(row->flags());
    copy->item = ItemOf(row);
    copy->setExpanded(row->isExpanded());
    for (int i = 0; i < row->childCount(); ++i)
        CopySubtree(row->child(i), copy);
    return copy;
}

QTreeWidgetItem* WebFileTreeCtrl::MoveItem(QTreeWidgetItem* row, const WebSiteDirectory* folder)
{
    QTreeWidgetItem* target = FindFolderItem(folder);
    if (!row || !target)
        return nullptr;
    QTreeWidgetItem* copy = CopySubtree(row, target);
    target->setExpanded(true);
    // The items belong to the copy now.
    std::function<void(QTreeWidgetItem*)> release = [&](QTreeWidgetItem* r) {
        if (FileRow* file = AsFileRow(r))
            file->item = nullptr;
        for (int i = 0; i < r->childCount(); ++i)
            release(r->child(i));
    };
    // The old rows are emptied before they are deleted, so whatever hears of their removal cannot
    // reach the items through them. The caller's row pointer is dead after this; the returned copy
    // takes its place.
    release(row);
    delete row;
    SortChildren(target);
    return copy;
}

QTreeWidgetItem* WebFileTreeCtrl::DropItem(QTreeWidgetItem* row, QTreeWidgetItem* target)
{
    WebFileTreeItem* item = ItemOf(row);
    if (!item || !item->CanMove())
        return nullptr;
    QTreeWidgetItem* folderRow = DropFolderFor(row, target);
    WebSiteDirectory* folder = FolderOf(folderRow);
    if (!folder)
        return nullptr;
    const auto warn = [this](UINT id, const CString& argument) { ShowWarning(id, argument); };
    // The files move first. If the item refuses, the rows stay where they were and the result is
    // null.
    if (!item->MoveTo(folder, warn))
        return nullptr;
    QTreeWidgetItem* moved = MoveItem(row, folder);
    if (moved) {
        // A moved folder's rows may have changed their folders' names.
        SyncFolder(moved, true, true);
        setCurrentItem(moved);
    }
    return moved;
}

QTreeWidgetItem* WebFileTreeCtrl::GetDropFolderRow() const
{
    // The index is persistent, so it turns invalid by itself if its row goes away while the drag
    // lasts.
    return m_DropFolder.isValid() ? itemFromIndex(m_DropFolder) : nullptr;
}

QTreeWidgetItem* WebFileTreeCtrl::DropFolderFor(const QTreeWidgetItem* row, QTreeWidgetItem* target)
{
    if (!row || !target || target == row)
        return nullptr;
    // A file stands for the folder it lies in. Dropping a row of folder A on a file of folder B
    // gives B; dropping it on a file of A gives null, since nothing would move.
    QTreeWidgetItem* folderRow = ItemOf(target) && ItemOf(target)->IsFolder() ? target : target->parent();
    return folderRow == row->parent() ? nullptr : folderRow;
}

// Forgets the press as well as the drag, so the next mouse move cannot start the drag again. The
// repaint removes the frame around the drop folder.
void WebFileTreeCtrl::EndDrag()
{
    m_Dragged = QPersistentModelIndex();
    m_Pressed = QPersistentModelIndex();
    m_DropFolder = QPersistentModelIndex();
    viewport()->unsetCursor();
    viewport()->update();
}

void WebFileTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    EndDrag();
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QTreeWidgetItem* row = itemAt(event->position().toPoint());
    if (const WebFileTreeItem* item = ItemOf(row); item && item->CanMove()) {
        // Only a row that can move is remembered, and without it mouseMoveEvent never starts a
        // drag.
        m_Pressed = QPersistentModelIndex(indexFromItem(row));
        m_PressPoint = event->position().toPoint();
    }
}

void WebFileTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!(event->buttons() & Qt::LeftButton) || !m_Pressed.isValid()) {
        if (IsDragging())
            EndDrag();
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // The pressed row stays the selected one while it is dragged.
    if (!IsDragging()) {
        // Horizontal and vertical distance are added: with a start distance of 10, a move by 6 and
        // 3 is still a click and one by 6 and 4 a drag.
        if ((point - m_PressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        m_Dragged = m_Pressed;
    }
    const QModelIndex folder = indexFromItem(DropFolderFor(itemFromIndex(m_Dragged), itemAt(point)));
    // The repaint is needed only when the framed folder changes, not on each mouse move.
    if (folder != QModelIndex(m_DropFolder)) {
        m_DropFolder = QPersistentModelIndex(folder);
        viewport()->update();
    }
    viewport()->setCursor(folder.isValid() ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void WebFileTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!IsDragging() || event->button() != Qt::LeftButton) {
        m_Pressed = QPersistentModelIndex();
        QTreeWidget::mouseReleaseEvent(event);
        return;
    }
    // The items move the files; the rows follow only when they did.
    QTreeWidgetItem* row = itemFromIndex(m_Dragged);
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    EndDrag();
    // The view ends its own press too.
    QTreeWidget::mouseReleaseEvent(event);
    DropItem(row, target);
}

void WebFileTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    // Escape gives up the drag and goes no further; at other times the key belongs to the view.
    if (IsDragging() && event->key() == Qt::Key_Escape) {
        EndDrag();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

bool WebFileTreeCtrl::EditLabel(QTreeWidgetItem* row)
{
    const WebFileTreeItem* item = ItemOf(row);
    if (!item || !item->CanRename())
        return false;
    editItem(row, 0);
    return true;
}

// Runs after the label editor has closed, queued by the delegate's setModelData. It checks the
// typed text, lets the item rename itself, and then sets the label from the item.
void WebFileTreeCtrl::EndLabelEdit(QTreeWidgetItem* row, const CString& typed)
{
    WebFileTreeItem* item = ItemOf(row);
    if (!item)
        return;
    const CString old = item->GetName();
    CString name = typed;
    name.Trim();
    // Reads the item's name at the moment of the call: the old name after a refusal, the new one
    // after a successful Rename.
    const auto restore = [&] { row->setText(0, item->GetName().ToQString()); };
    if (name.IsEmpty()) {
        restore();
        return;
    }
    CString list;
    CString defaultExtension;
    item->GetAllowedExtensions(list, defaultExtension);
    // The check is skipped only if the item lists no extensions and lets its extension change.
    if (!list.IsEmpty() || !item->CanChangeExtension()) {
        const FileExtensionChecker checker(old, item->CanChangeExtension(), list, defaultExtension);
        if (!checker.Check(this, false, name)) {
            restore();
            return;
        }
    }
    if (name != old) {
        // A compiled Java class is looked up by its file name, so renaming it needs the user's
        // consent.
        if (QFileInfo(old.ToQString()).suffix().compare(u"class", Qt::CaseInsensitive) == 0) {
            CString text;
            text.Format(LoadResString(IdsJavaClassRename), old);
            if (MessageBoxService::ShowText(IdsJavaClassRename, text, MB_ICONWARNING | MB_YESNO, this) !=
                IDYES) {
                restore();
                return;
            }
        }
        QTreeWidgetItem* parent = row->parent();
        const auto taken = [this, parent, row](const CString& candidate) {
            for (int i = 0; parent && i < parent->childCount(); ++i)
                if (parent->child(i) != row &&
                    CString(parent->child(i)->text(0)).CompareNoCase(candidate) == 0)
                    return true;
            return false;
        };
        const auto warn = [this](UINT id, const CString& argument) { ShowWarning(id, argument); };
        item->Rename(name, taken, warn);
    }
    restore();
    // The rows of its subfolders are relabelled and sorted along with a renamed folder.
    if (item->IsFolder())
        SyncFolder(row, false, true);
    // The new name may belong elsewhere among its siblings.
    if (row->parent())
        SortChildren(row->parent());
}

void WebFileTreeCtrl::ShowWarning(UINT stringId, const CString& argument)
{
    CString text = LoadResString(stringId);
    // The argument is filled in only if there is one and the text has a place for it; otherwise
    // the text is shown as loaded.
    if (!argument.IsEmpty() && text.Find(CString(u"%s")) >= 0) {
        CString filled;
        filled.Format(text, argument);
        text = filled;
    }
    MessageBoxService::ShowText(stringId, text, MB_ICONWARNING | MB_OK, this);
}

void WebFileTreeCtrl::FreeItemData(QTreeWidgetItem* row)
{
    if (!row)
        return;
    delete ItemOf(row);
    // Cleared after the delete, so a second call on the same row deletes null and does no harm.
    if (FileRow* file = AsFileRow(row))
        file->item = nullptr;
}

void WebFileTreeCtrl::FreeAllItemData(QTreeWidgetItem* row)
{
    if (!row)
        return;
    // Frees the items of the whole branch but leaves the rows standing, so the caller can then
    // delete the top one.
    for (int i = 0; i < row->childCount(); ++i)
        FreeAllItemData(row->child(i));
    FreeItemData(row);
}

void WebFileTreeCtrl::ClearAll()
{
    // Out of the view first: the view hears of one removal, and no
    // selection change can meet a row whose item is gone.
    std::vector<QTreeWidgetItem*> rows;
    while (topLevelItemCount() > 0)
        rows.push_back(takeTopLevelItem(0));
    // The rows go with their items: no row's item needs clearing first.
    std::function<void(QTreeWidgetItem*)> freeItems = [&](QTreeWidgetItem* row) {
        for (int i = 0; i < row->childCount(); ++i)
            freeItems(row->child(i));
        delete ItemOf(row);
    };
    for (QTreeWidgetItem* row : rows) {
        freeItems(row);
        // Deleting a top row deletes its child rows too, so their items had to be freed first.
        delete row;
    }
    clear();
}

// Runs an item's edit action and replaces the rows of the files it puts out. The outputs are
// listed before and after the edit: rows found for the first list are removed, and rows for the
// second are added. The item passed in may be among those freed.
void WebFileTreeCtrl::EditItem(StoryNavigator* navigator, WebFileTreeItem& item)
{
    WebEditCommand* action = item.GetEditAction();
    if (!action)
        return;
    // The item goes with its row below: what is needed of it is kept now,
    // and the action runs from a copy.
    const CString description = item.GetDescription();
    const auto* page = dynamic_cast<const WebFileTreeItemSpread*>(&item);
    // 999 marks an item that is not a page; the choice of the new selection below tests for it.
    const int pageIndex = page ? page->GetPageIndex() : 999;
    std::unique_ptr<WebEditCommand> edit(action->Clone());

    std::vector<QTreeWidgetItem*> before;
    {
        WebFileUpdateVisitor rows(m_pDocument);
        edit->AddOutputFiles(rows);
        for (const auto& record : rows.GetItems())
            if (record.item)
                if (QTreeWidgetItem* row = FindFileItem(record.folder, *record.item);
                    row && std::find(before.begin(), before.end(), row) == before.end())
                    before.push_back(row);
    }
    edit->EditFromFileTree(navigator);
    // The edit may have changed the site's folders, and the new files need their folder rows to
    // exist. Present rows are not sorted here.
    for (int i = 0; i < topLevelItemCount(); ++i)
        SyncFolder(topLevelItem(i), true, false);

    WebFileUpdateVisitor after(m_pDocument);
    edit->AddOutputFiles(after);
    std::vector<QTreeWidgetItem*> parents;
    const auto remember = [&parents](QTreeWidgetItem* parent) {
        if (parent && std::find(parents.begin(), parents.end(), parent) == parents.end())
            parents.push_back(parent);
    };
    for (QTreeWidgetItem* row : before) {
        // The parent is noted before the row goes, so a folder that only loses files is sorted and
        // opened too.
        remember(row->parent());
        FreeItemData(row);
        delete row;
    }
    QTreeWidgetItem* selected = nullptr;
    for (auto& record : after.GetItems()) {
        if (!record.item)
            continue;
        const auto* newPage = dynamic_cast<const WebFileTreeItemSpread*>(record.item.get());
        // A page is found again by its index, since its name may have changed in the edit;
        // anything else by its description, and only if the edited item was no page.
        const bool chosen = newPage ? newPage->GetPageIndex() == pageIndex
                                    : pageIndex == 999 && record.item->GetDescription() == description;
        QTreeWidgetItem* row =
            AddFileItem(record.folder ? record.folder : m_pDocument->GetWebRootDir(), record.item.release());
        if (!row)
            continue;
        if (chosen)
            selected = row;
        remember(row->parent());
    }
    for (QTreeWidgetItem* parent : parents) {
        // Each folder is sorted once, after all its new rows are in.
        SortChildren(parent);
        parent->setExpanded(true);
    }
    // Sorting takes the rows out and back: the selection comes last.
    if (selected)
        setCurrentItem(selected);
}
