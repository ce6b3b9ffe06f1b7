/*
 * Makes a row for a site folder and carries out its renaming and moving. Both changes run their
 * checks first, then set up an EditWebSiteDirectoryCmd, and open a transaction only once the
 * command has accepted the change. The root and the document's generated and scripts folders are
 * recognised by comparing pointers, not names.
 */
#include "web/publish/WebFileTreeItemDir.h"

#include "commands/CmdTransaction.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebSiteDirectory.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemDir, WebFileTreeItem)

WebFileTreeItemDir::WebFileTreeItemDir(DornelDoc* document, WebSiteDirectory* folder)
    : WebFileTreeItem(document), m_pFolder(folder)
{
    SetEditAction(new WebEditCommand());
}

bool WebFileTreeItemDir::IsRoot() const
{
    return m_pFolder && !m_pFolder->GetParentDirectory();
}

bool WebFileTreeItemDir::IsImagesFolder() const
{
    // The null test on the folder keeps a row without one from matching a document that has no
    // generated folder.
    return GetDocument() && m_pFolder && m_pFolder == GetDocument()->GetWebGeneratedDir();
}

bool WebFileTreeItemDir::IsScriptsFolder() const
{
    return GetDocument() && m_pFolder && m_pFolder == GetDocument()->GetWebScriptsDir();
}

CString WebFileTreeItemDir::GetName() const
{
    return m_pFolder ? m_pFolder->GetName() : CString();
}

bool WebFileTreeItemDir::IsSame(const WebFileTreeItem& other) const
{
    const auto* folder = dynamic_cast<const WebFileTreeItemDir*>(&other);
    return folder && folder->m_pFolder == m_pFolder;
}

bool WebFileTreeItemDir::CanDelete(bool hasFixedContent) const
{
    return !IsRoot() && !IsImagesFolder() && !IsScriptsFolder() && !hasFixedContent;
}

int WebFileTreeItemDir::GetImage() const
{
    if (IsImagesFolder())
        return 5;
    if (IsScriptsFolder())
        return 6;
    return 1;
}

bool WebFileTreeItemDir::Rename(const CString& name, const NameTaken& taken, const Warn& warn)
{
    if (!m_pFolder || !GetDocument() || !CheckPublishedName(name, warn))
        return false;
    // A change of case alone skips the question whether the name is taken: "news" to "News" goes
    // ahead, while "news" to "docs" is asked about.
    if (name.CompareNoCase(GetName()) != 0 && taken && taken(name)) {
        if (warn)
            warn(IdsNameExists, CString());
        return false;
    }
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(*GetDocument()));
    // A refusal here returns before a transaction exists, so nothing has to be undone.
    if (!command->SetRename(m_pFolder, name))
        return false;
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    transaction.FastUpdate();
    return true;
}

bool WebFileTreeItemDir::MoveTo(WebSiteDirectory* folder, const Warn& warn)
{
    // The test against the row's own folder must stay ahead of the loop, which starts at the
    // target and would otherwise report a move into a child.
    if (!m_pFolder || !folder || !GetDocument() || folder == m_pFolder)
        return false;
    // Walks from the target up to the root, since a folder placed below itself would form a cycle.
    // Moving A into A/B/C visits C, then B, then A, and is refused there.
    for (const WebSiteDirectory* up = folder; up; up = up->GetParentDirectory())
        if (up == m_pFolder) {
            if (warn)
                warn(IdsMoveIntoOwnChild, CString());
            return false;
        }
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(*GetDocument()));
    if (!command->SetMove(m_pFolder, folder))
        return false;
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    transaction.FastUpdate();
    return true;
}
