/*
 * Shows the site's folders and files as a tree and turns buttons, menu choices and keys on its
 * rows into changes of the document. Showing the page fills the tree through a visitor; hiding it
 * notes the expanded folders and the selection, then empties the tree. New folders, deletions,
 * added resources and folder marks run as commands in a CmdTransaction, and the rows are adjusted
 * to match. UpdateButtons then reads the current row again and sets the buttons and the
 * description from it. Several of these operations destroy rows, so a row pointer must not be kept
 * across them.
 */
#include "web/sitemanager/ui/WebSiteManagerFile.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/web/EditSiteResourceListCmd.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/WebFileTreeItemDir.h"
#include "web/publish/WebFileTreeItemSiteResource.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "web/publish/ui/WebFileTreeCtrlVisitor.h"
#include "web/sitemanager/ui/WebFileManagerTree.h"
#include "web/sitemanager/ui/WebSiteManager.h"

namespace {

// The cast doubles as the test for a folder row: a file row, or a row without an item, gives null.
// Callers must test the result before reaching for the folder.
const WebFileTreeItemDir* FolderItemOf(QTreeWidgetItem* row)
{
    return dynamic_cast<const WebFileTreeItemDir*>(WebFileTreeCtrl::ItemOf(row));
}

} // namespace

// The buttons are built before anything is connected, since the connections and UpdateButtons look
// them up by id through GetButton.
WebSiteManagerFile::WebSiteManagerFile(DornelDoc* document, CView* view, int currentSpreadIndex,
                                       WebSiteManager* manager)
    : WebSiteManagerPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pTree(new WebFileManagerTree(document, this)), m_pDescription(new QLineEdit(this))
{
    m_pTree->InitImageList();
    m_pDescription->setObjectName(QString::number(kDescription));
    m_pDescription->setReadOnly(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTree, 0, 0);
    auto* buttons = new QVBoxLayout;
    // The order here is the order of the buttons from top to bottom. Each id becomes the button's
    // object name, which is the key GetButton searches for.
    const struct
    {
        int id;
        const char* text;
    } kinds[] = {{kNewFolder, "&New Folder"},
                 {kDelete, "&Delete"},
                 {kRename, "&Rename"},
                 {kMove, "&Move"},
                 {kAddFile, "&Add File"}};
    for (const auto& kind : kinds) {
        auto* button = new QPushButton(QString::fromLatin1(kind.text), this);
        button->setObjectName(QString::number(kind.id));
        // Keeps Enter in a surrounding dialog from pressing whichever of these buttons has the
        // focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        m_Buttons.push_back(button);
        RzAddControl(button, FollowRight);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Description of selected file:"), this), 1, 0, 1, 2);
    layout->addWidget(m_pDescription, 2, 0, 1, 2);
    RzAddControl(m_pTree, StretchWidth | StretchHeight);
    RzAddControl(m_pDescription, StretchWidth | FollowBottom);

    // Each slot asks for the current row at the moment of the click. Rows are made anew whenever
    // the tree is filled, so a row captured here would soon dangle.
    connect(GetButton(kNewFolder), &QPushButton::clicked, this,
            [this] { NewFolder(m_pTree->currentItem()); });
    connect(GetButton(kDelete), &QPushButton::clicked, this,
            [this] { DeleteFileItem(m_pTree->currentItem()); });
    connect(GetButton(kRename), &QPushButton::clicked, this,
            [this] { m_pTree->EditLabel(m_pTree->currentItem()); });
    connect(GetButton(kMove), &QPushButton::clicked, this, [this] { MoveFileItem(m_pTree->currentItem()); });
    connect(GetButton(kAddFile), &QPushButton::clicked, this,
            [this] { AddSiteResources(m_pTree->currentItem()); });
    // Connected only once the buttons exist: a change of the current row calls UpdateButtons,
    // which uses the results of GetButton without testing them.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    m_pTree->installEventFilter(this);
}

// Empties the tree while this class's members still exist. Left to Qt, the tree would be deleted
// by the base widget's destructor, after m_Buttons is gone, and a selection change from its
// vanishing rows could make UpdateButtons read destroyed members.
WebSiteManagerFile::~WebSiteManagerFile()
{
    // The tree's rows go before the page: no selection change may reach it.
    m_pTree->disconnect(this);
    m_pTree->removeEventFilter(this);
    m_pTree->ClearAll();
}

// Compares the decimal id with the object names. An id that the constructor's table lacks gives
// null, so each id used in UpdateButtons or the connections needs an entry in that table.
QPushButton* WebSiteManagerFile::GetButton(int id) const
{
    for (QPushButton* button : m_Buttons)
        if (button->objectName() == QString::number(id))
            return button;
    return nullptr;
}

// Fills the tree from scratch on each showing, since OnPageHide emptied it and the document may
// have changed meanwhile. The order matters: RestoreState can only find rows that the visitor has
// made, and UpdateButtons has to see the selection that RestoreState leaves.
BOOL WebSiteManagerFile::OnPageShow()
{
    if (DornelDoc* document = GetDocument())
        if (HtmlIdAllocator* ids = document->GetHtmlIds())
            ids->AssignMissingIds(document);
    m_pTree->Reset();
    WebFileTreeCtrlVisitor(GetDocument(), *m_pTree).Run();
    if (QTreeWidgetItem* root = m_pTree->topLevelItem(0)) {
        // Expanding a row that is already open does nothing in Qt, so it is closed first to make
        // the second call a real expansion.
        root->setExpanded(false);
        root->setExpanded(true);
        if (!m_bRememberedSelection)
            m_pTree->setCurrentItem(root);
    }
    RestoreState();
    UpdateButtons();
    return WebSiteManagerPage::OnPageShow();
}

BOOL WebSiteManagerFile::OnPageHide()
{
    // Has to come before ClearAll, because it reads the rows.
    RememberState();
    m_pTree->ClearAll();
    WebSiteManagerPage::OnPageHide();
    return TRUE;
}

// Stores the state by folder object, not by row, because the rows do not outlive the hiding. For a
// selected file, its folder and its label are kept; for a selected folder, the folder itself and
// its own label. RestoreState tells the two cases apart by that label.
void WebSiteManagerFile::RememberState()
{
    m_RememberedFolders.clear();
    // A std::function, because the lambda has to call itself to go down the levels.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* row) {
        if (const WebFileTreeItemDir* folder = FolderItemOf(row))
            m_RememberedFolders.push_back({folder->GetFolder(), row->isExpanded()});
        for (int i = 0; i < row->childCount(); ++i)
            walk(row->child(i));
    };
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
        walk(m_pTree->topLevelItem(i));
    QTreeWidgetItem* selected = m_pTree->currentItem();
    m_bRememberedSelection = selected != nullptr;
    if (selected) {
        m_pSelectedFolder = m_pTree->FolderOf(FolderItemOf(selected) ? selected : selected->parent());
        m_strSelectedName = CString(selected->text(0));
        if (FolderItemOf(selected))
            m_pSelectedFolder = FolderItemOf(selected)->GetFolder();
    }
}

// Puts back what RememberState stored and then drops it, so a second call without a new hiding
// changes nothing. Folders are matched by address; a row without a matching entry keeps the state
// it already has.
void WebSiteManagerFile::RestoreState()
{
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* row) {
        if (const WebFileTreeItemDir* folder = FolderItemOf(row))
            for (const RememberedFolder& remembered : m_RememberedFolders)
                if (remembered.folder == folder->GetFolder())
                    row->setExpanded(remembered.expanded);
        for (int i = 0; i < row->childCount(); ++i)
            walk(row->child(i));
    };
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
        walk(m_pTree->topLevelItem(i));
    m_RememberedFolders.clear();
    if (!m_bRememberedSelection)
        return;
    QTreeWidgetItem* folderRow = m_pTree->FindFolderItem(m_pSelectedFolder);
    QTreeWidgetItem* selected = folderRow;
    // Example: for the file logo.png in the folder images, the stored name differs from the folder
    // row's text, so the child labelled logo.png is sought. For the folder images itself the texts
    // are equal and its row stays chosen. The folder row also serves when no such child is left.
    if (folderRow && folderRow->text(0) != m_strSelectedName.ToQString())
        if (QTreeWidgetItem* child = m_pTree->FindChildByLabel(folderRow, m_strSelectedName))
            selected = child;
    if (selected)
        m_pTree->setCurrentItem(selected);
    m_bRememberedSelection = false;
}

// Relabels the manager's buttons for this page when shown. With false they only become invisible
// and keep their text. The last two have no use on this page and are hidden in both cases.
void WebSiteManagerFile::ShowPageButtons(bool show)
{
    WebSiteManager* manager = GetManager();
    if (!manager)
        return;
    const struct
    {
        int id;
        const char* text;
        bool shown;
    } buttons[] = {{WebSiteManager::kButton1, "Display", true},
                   {WebSiteManager::kButton2, "Modify", true},
                   {WebSiteManager::kButton3, "", false},
                   {WebSiteManager::kButton4, "", false}};
    for (const auto& b : buttons)
        if (QPushButton* button = manager->GetPageButton(b.id)) {
            if (show && b.shown)
                button->setText(QString::fromLatin1(b.text));
            button->setVisible(show && b.shown);
        }
}

// Passing true is not enough: Display and Modify each need an edit action on the current row that
// allows them, so a row without an action leaves both disabled.
void WebSiteManagerFile::EnablePageButtons(bool enable)
{
    WebSiteManager* manager = GetManager();
    if (!manager)
        return;
    const WebFileTreeItem* item = WebFileTreeCtrl::ItemOf(m_pTree->currentItem());
    const WebEditCommand* action = item ? item->GetEditAction() : nullptr;
    if (QPushButton* display = manager->GetPageButton(WebSiteManager::kButton1))
        display->setEnabled(enable && action && action->CanDisplay());
    if (QPushButton* modify = manager->GetPageButton(WebSiteManager::kButton2))
        modify->setEnabled(enable && action && action->CanEditFromFileTree());
}

// Repeats the test that enables the button, so a call on an unsuitable row does nothing. The
// navigator lives only until the call returns, so the action must not keep the pointer.
void WebSiteManagerFile::OnPageButton1()
{
    WebFileTreeItem* item = WebFileTreeCtrl::ItemOf(m_pTree->currentItem());
    WebEditCommand* action = item ? item->GetEditAction() : nullptr;
    IWebEditHost* host = IWebEditHost::Get();
    if (!action || !action->CanDisplay() || !host || !GetDocument())
        return;
    if (std::unique_ptr<StoryNavigator> navigator = host->MakeNavigator(GetDocument()))
        action->Display(navigator.get());
}

void WebSiteManagerFile::OnPageButton2()
{
    WebFileTreeItem* item = WebFileTreeCtrl::ItemOf(m_pTree->currentItem());
    WebEditCommand* action = item ? item->GetEditAction() : nullptr;
    IWebEditHost* host = IWebEditHost::Get();
    if (!action || !action->CanEditFromFileTree() || !host || !GetDocument())
        return;
    std::unique_ptr<StoryNavigator> navigator = host->MakeNavigator(GetDocument());
    m_pTree->EditItem(navigator.get(), *item);
    // Editing need not change the current row, so no selection signal can be relied on to refresh
    // the description and the buttons.
    UpdateButtons();
}

QWidget* WebSiteManagerFile::GetFocusControl()
{
    return m_pTree;
}

QWidget* WebSiteManagerFile::GetLastFocusControl()
{
    return m_pDescription;
}

// Add is enabled for a file row too, since AddSiteResources then uses the folder around it,
// whereas New Folder needs a folder row. Without an item the description is emptied.
void WebSiteManagerFile::UpdateButtons()
{
    QTreeWidgetItem* row = m_pTree->currentItem();
    const WebFileTreeItem* item = WebFileTreeCtrl::ItemOf(row);
    GetButton(kAddFile)->setEnabled(item != nullptr);
    GetButton(kNewFolder)->setEnabled(item && item->IsFolder());
    GetButton(kDelete)->setEnabled(m_pTree->CanDeleteItem(row));
    GetButton(kRename)->setEnabled(item && item->CanRename());
    GetButton(kMove)->setEnabled(item && item->CanMove());
    m_pDescription->setText(item ? item->GetDescription().ToQString() : QString());
    EnablePageButtons(true);
}

// Adds a folder below the given one under a generated name and opens its label for editing, so the
// folder is already in the document before the user types. Returns the new row, or null when the
// row is no folder, the command refuses or the row is not found afterwards.
QTreeWidgetItem* WebSiteManagerFile::NewFolder(QTreeWidgetItem* row)
{
    const WebFileTreeItemDir* folder = FolderItemOf(row);
    if (!folder || !GetDocument())
        return nullptr;
    const CString name = m_pTree->MakeNewFolderName(row);
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(*GetDocument()));
    if (!command->SetAdd(folder->GetFolder(), name))
        return nullptr;
    {
        // The inner braces end the transaction before the tree is touched, so SyncFolder works on
        // the finished change.
        CmdTransaction transaction(GetDocument(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        transaction.FastUpdate();
    }
    m_pTree->SyncFolder(row, false, true);
    row->setExpanded(true);
    // The row comes from SyncFolder, not from here, so the generated name is what leads back to
    // it.
    QTreeWidgetItem* made = m_pTree->FindChildByLabel(row, name);
    if (made) {
        m_pTree->setCurrentItem(made);
        m_pTree->EditLabel(made);
    }
    return made;
}

// A folder goes without a question, a site resource only after OK; another kind of row is left
// alone even if it passes CanDeleteItem. The row may be gone on return, so callers must not use it
// afterwards.
void WebSiteManagerFile::DeleteFileItem(QTreeWidgetItem* row)
{
    WebFileTreeItem* item = WebFileTreeCtrl::ItemOf(row);
    if (!item || !GetDocument() || !m_pTree->CanDeleteItem(row))
        return;
    if (const WebFileTreeItemDir* folder = FolderItemOf(row)) {
        auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(*GetDocument()));
        if (!command->SetDelete(folder->GetFolder()))
            return;
        // Fetched now because the row may not survive the sync; the parent is what gets synced and
        // selected below.
        QTreeWidgetItem* parent = row->parent();
        {
            CmdTransaction transaction(GetDocument(), CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
            transaction.FastUpdate();
        }
        m_pTree->SyncFolder(parent, false, true);
        m_pTree->setCurrentItem(parent);
        UpdateButtons();
        return;
    }
    if (auto* resource = dynamic_cast<WebFileTreeItemSiteResource*>(item)) {
        CString text;
        text.Format(u"%s\r\nAre you sure you want to remove this resource file from your site?",
                    item->GetName());
        if (MessageBoxService::ShowText(IdsRemoveResource, text, MB_ICONQUESTION | MB_OKCANCEL, this) != IDOK)
            return;
        auto command = Kernel::CPtr<EditSiteResourceListCmd>(new EditSiteResourceListCmd(*GetDocument()));
        // The command needs its resource before FreeItemData, as the entry is reached through the
        // item being freed. The row is removed directly, so this branch needs no sync of the
        // folder.
        command->SetDelete(resource->GetEntry()->GetResource());
        m_pTree->FreeItemData(row);
        delete row;
        {
            CmdTransaction transaction(GetDocument(), CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
            transaction.FastUpdate();
        }
        UpdateButtons();
    }
}

// Imports the chosen files into the row's folder: the row itself if it is a folder, otherwise its
// parent. Each file has its own command and transaction, so one that fails to load is reported and
// skipped while the others are still added.
void WebSiteManagerFile::AddSiteResources(QTreeWidgetItem* row)
{
    if (!row || !GetDocument())
        return;
    QTreeWidgetItem* target = FolderItemOf(row) ? row : row->parent();
    const WebFileTreeItemDir* folder = FolderItemOf(target);
    ResourceManager* resources = GetDocument()->GetResourceManager();
    ResourceOutputPairList* list = GetDocument()->GetSiteResources();
    if (!folder || !resources || !list)
        return;
    VCFileDialog dialog(true, CString(), CString(),
                        OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY);
    dialog.AddFilter(CString(u"All Files (*.*)"), CString(u"*.*"));
    if (dialog.DoModal() != IDOK)
        return;
    for (const CString& path : dialog.GetResults()) {
        Kernel::CPtr<VorelGDI::DocResource> resource =
            resources->FindOrImportResource(path, true, RUNTIME_CLASS(FileResource));
        if (!resource) {
            CString text;
            text.Format(LoadResString(IdsFailedToLoad), path);
            MessageBoxService::ShowText(IdsFailedToLoad, text, MB_OK, this);
            continue;
        }
        const WebOutputFile output(folder->GetFolder());
        auto command = Kernel::CPtr<EditSiteResourceListCmd>(new EditSiteResourceListCmd(*GetDocument()));
        command->SetAdd(resource, output);
        CmdTransaction transaction(GetDocument(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        transaction.FastUpdate();
        // The new entry is taken to be the last in the list: with four entries before, there are
        // five now and index 4 is read. This holds only while the command appends; an insertion
        // elsewhere would tie the row to the wrong resource.
        m_pTree->InsertItem(target,
                            new WebFileTreeItemSiteResource(GetDocument(), list->GetAt(list->GetSize() - 1)));
        m_pTree->SortChildren(target);
        target->setExpanded(true);
    }
    UpdateButtons();
}

// Builds the tree again between choosing and moving, so once the chooser is confirmed the given
// row and its item are dead, even if null is returned later. Callers have to go on with the
// returned row or the tree's current one.
QTreeWidgetItem* WebSiteManagerFile::MoveFileItem(QTreeWidgetItem* row)
{
    WebFileTreeItem* item = WebFileTreeCtrl::ItemOf(row);
    if (!item || !item->CanMove() || !GetDocument())
        return nullptr;
    WebDirBrowserDlg chooser(GetDocument(), CString(u"File Manager"),
                             CString(u"Move the item to this folder:"), m_pTree->FolderOf(row->parent()),
                             this);
    if (chooser.DoModal() != IDOK)
        return nullptr;
    // The chooser may have made folders: the tree is built again, and the
    // item found again by what it stands for.
    const CString name = item->GetName();
    // Like the name, the folder must be read before Reset. Example: for a.png in the folder pics,
    // the new tree is searched for the row of pics and then for its child a.png. A null folder
    // starts the search at the first top-level row.
    const WebSiteDirectory* from = m_pTree->FolderOf(row->parent());
    m_pTree->Reset();
    WebFileTreeCtrlVisitor(GetDocument(), *m_pTree).Run();
    QTreeWidgetItem* again = from ? m_pTree->FindFolderItem(from) : m_pTree->topLevelItem(0);
    QTreeWidgetItem* found = again ? m_pTree->FindChildByLabel(again, name) : nullptr;
    if (!found)
        return nullptr;
    const auto warn = [this](UINT id, const CString& argument) { m_pTree->ShowWarning(id, argument); };
    // The item decides about the move and can report through warn. Only when it returns true is
    // the row placed under the new folder, so a refused move leaves the row where it was.
    if (!WebFileTreeCtrl::ItemOf(found)->MoveTo(chooser.GetFolder(), warn))
        return nullptr;
    QTreeWidgetItem* moved = m_pTree->MoveItem(found, chooser.GetFolder());
    if (moved) {
        m_pTree->SyncFolder(moved, true, true);
        m_pTree->setCurrentItem(moved);
    }
    UpdateButtons();
    return moved;
}

// Shared path of the three folder marks. An operation other than the images or scripts folder
// falls to the last branch and sets the search exclusion, so a further mark needs a branch of its
// own. A setter that returns false ends the method before a transaction is opened.
void WebSiteManagerFile::RunFolderCommand(QTreeWidgetItem* row, int operation)
{
    const WebFileTreeItemDir* folder = FolderItemOf(row);
    if (!folder || !GetDocument())
        return;
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(*GetDocument()));
    bool set = false;
    if (operation == CmdImagesFolder)
        set = command->SetImageFolder(folder->GetFolder());
    else if (operation == CmdScriptsFolder)
        set = command->SetScriptFolder(folder->GetFolder());
    else
        set = command->SetSearchExclusion(folder->GetFolder());
    if (!set)
        return;
    {
        CmdTransaction transaction(GetDocument(), CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        transaction.FastUpdate();
    }
    // The marks of the new and the previous folder.
    std::function<void(QTreeWidgetItem*)> refresh = [&](QTreeWidgetItem* r) {
        m_pTree->RefreshImage(r);
        for (int i = 0; i < r->childCount(); ++i)
            refresh(r->child(i));
    };
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
        refresh(m_pTree->topLevelItem(i));
    m_pTree->setCurrentItem(row);
}

void WebSiteManagerFile::SetImagesFolder(QTreeWidgetItem* row)
{
    RunFolderCommand(row, CmdImagesFolder);
}

void WebSiteManagerFile::SetScriptsFolder(QTreeWidgetItem* row)
{
    RunFolderCommand(row, CmdScriptsFolder);
}

void WebSiteManagerFile::ToggleFolderIndexing(QTreeWidgetItem* row)
{
    RunFolderCommand(row, CmdStopIndexing);
}

// Decides from the row whether a command appears at all, while IsCommandEnabled adds the
// conditions that merely grey it out. The menu and RunCommand both depend on this, so a command
// not listed here is neither shown nor run.
bool WebSiteManagerFile::IsCommandOffered(int command, QTreeWidgetItem* row) const
{
    const WebFileTreeItem* item = WebFileTreeCtrl::ItemOf(row);
    if (!item)
        return false;
    switch (command) {
    case CmdNewFolder:
    case CmdAddSiteResource:
    case CmdImagesFolder:
    case CmdScriptsFolder:
    case CmdStopIndexing:
        return item->IsFolder();
    case CmdDelete:
        return m_pTree->CanDeleteItem(row);
    case CmdRename:
        return item->CanRename();
    case CmdMove:
        return item->CanMove();
    default:
        return false;
    }
}

// For the images and scripts folders the answer also feeds IsCommandEnabled, so a change here
// alters what can be run, not just the tick.
bool WebSiteManagerFile::IsCommandChecked(int command, QTreeWidgetItem* row) const
{
    const WebFileTreeItemDir* folder = FolderItemOf(row);
    if (!folder)
        return false;
    switch (command) {
    case CmdImagesFolder:
        return folder->IsImagesFolder();
    case CmdScriptsFolder:
        return folder->IsScriptsFolder();
    case CmdStopIndexing:
        return folder->GetFolder() && folder->GetFolder()->GetAddToRobot();
    default:
        return false;
    }
}

bool WebSiteManagerFile::IsCommandEnabled(int command, QTreeWidgetItem* row) const
{
    if (!IsCommandOffered(command, row))
        return false;
    switch (command) {
    case CmdImagesFolder:
    case CmdScriptsFolder:
        // A folder that already has the role cannot be given it again; the role moves by marking
        // another folder, not by clearing the tick.
        return !IsCommandChecked(command, row);
    case CmdStopIndexing:
        // Depends on a setting of the whole document, not on the folder: the mask picks out the
        // robots flag and ignores the other flags. Unlike the two roles above, the command stays
        // enabled when ticked.
        return GetDocument() && (GetDocument()->GetKeyValues().m_nWebSearchEngineFlags & kRobotsFlag) != 0;
    default:
        return true;
    }
}

// Tests the command again, so a call from outside the menu cannot run what the row does not allow.
// After the switch the row is not used any more, since deleting or moving may have destroyed it;
// UpdateButtons asks the tree for its current row instead.
void WebSiteManagerFile::RunCommand(int command, QTreeWidgetItem* row)
{
    if (!IsCommandEnabled(command, row))
        return;
    switch (command) {
    case CmdNewFolder:
        NewFolder(row);
        break;
    case CmdAddSiteResource:
        AddSiteResources(row);
        break;
    case CmdDelete:
        DeleteFileItem(row);
        break;
    case CmdRename:
        m_pTree->EditLabel(row);
        break;
    case CmdMove:
        MoveFileItem(row);
        break;
    case CmdImagesFolder:
        SetImagesFolder(row);
        break;
    case CmdScriptsFolder:
        SetScriptsFolder(row);
        break;
    case CmdStopIndexing:
        ToggleFolderIndexing(row);
        break;
    default:
        break;
    }
    UpdateButtons();
}

void WebSiteManagerFile::contextMenuEvent(QContextMenuEvent* event)
{
    // The event's position is relative to this page, while itemAt expects viewport coordinates.
    // Where no row is hit, no menu opens.
    QTreeWidgetItem* row = m_pTree->itemAt(m_pTree->viewport()->mapFrom(this, event->pos()));
    if (!row)
        return;
    QMenu menu(this);
    // Skips commands not offered for the row and stores the command number in the action, so the
    // choice is read back from the action and does not depend on the order of the entries.
    const auto add = [&](int command, const char* text, bool checkable) {
        if (!IsCommandOffered(command, row))
            return;
        QAction* action = menu.addAction(QString::fromLatin1(text));
        action->setData(command);
        action->setCheckable(checkable);
        action->setChecked(IsCommandChecked(command, row));
        action->setEnabled(IsCommandEnabled(command, row));
    };
    add(CmdNewFolder, "&New folder", false);
    add(CmdAddSiteResource, "&Add Site Resource", false);
    // One test stands for all three marks, because IsCommandOffered gives them the same answer. If
    // their rules ever differ, this condition has to change too.
    if (IsCommandOffered(CmdImagesFolder, row)) {
        menu.addSeparator();
        add(CmdImagesFolder, "Set as Images folder", true);
        add(CmdScriptsFolder, "Set as Scripts folder", true);
        menu.addSeparator();
        add(CmdStopIndexing, "Stop Search Engines From Indexing Folder", true);
        menu.addSeparator();
    }
    add(CmdDelete, "&Delete", false);
    add(CmdRename, "&Rename", false);
    add(CmdMove, "&Move...", false);
    if (menu.isEmpty())
        return;
    // Dismissing the menu gives null, and then nothing runs.
    if (QAction* chosen = menu.exec(event->globalPos()))
        RunCommand(chosen->data().toInt(), row);
}

// Sees the tree's key presses before the tree does; returning true keeps them from it. Delete on a
// row that may not be deleted is not consumed and goes on to the base class, like the other keys
// except F2.
bool WebSiteManagerFile::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pTree && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        QTreeWidgetItem* row = m_pTree->currentItem();
        if (key->key() == Qt::Key_Delete && m_pTree->CanDeleteItem(row)) {
            DeleteFileItem(row);
            return true;
        }
        if (key->key() == Qt::Key_F2) {
            m_pTree->EditLabel(row);
            return true;
        }
    }
    return WebSiteManagerPage::eventFilter(watched, event);
}
