/*
 * Gives rows for linked files one way to be named, compared, renamed and moved, working through
 * the link a subclass returns from GetHyperlink. The link is fetched on each call and not stored.
 * A row without a link therefore has an empty name, equals no other row and refuses a rename.
 */
#include "web/publish/WebFileTreeItemHyperlink.h"

#include "commands/CmdTransaction.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/publish/EditWebOutputFileCmd.h"
#include "web/publish/WebFileNaming.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemHyperlink, WebFileTreeItem)

WebOutputFile* WebFileTreeItemHyperlink::GetLinkOutputFile() const
{
    Hyperlink* link = GetHyperlink();
    // The link owns its output file and gives it out read-only; the
    // commands exchange its values and back on undo.
    return link ? const_cast<WebOutputFile*>(&link->GetOutputFile()) : nullptr;
}

CString WebFileTreeItemHyperlink::GetName() const
{
    const Hyperlink* link = GetHyperlink();
    return link ? link->GetOutputFile().GetResourceFileName(WebFileNamingOptions(GetDocument()),
                                                            link->GetLinkFile())
                : CString();
}

bool WebFileTreeItemHyperlink::IsSame(const WebFileTreeItem& other) const
{
    const auto* linked = dynamic_cast<const WebFileTreeItemHyperlink*>(&other);
    const Hyperlink* mine = GetHyperlink();
    const Hyperlink* theirs = linked ? linked->GetHyperlink() : nullptr;
    // Both links must exist, so two rows without links do not match, and such a row does not even
    // match itself.
    return linked && IsSameKind(other) && mine && theirs && mine->IsEqual(*theirs);
}

bool WebFileTreeItemHyperlink::Rename(const CString& name, const NameTaken&, const Warn& warn)
{
    WebOutputFile* file = GetLinkOutputFile();
    // A missing link or document fails without a message, since warn is passed to the name check
    // alone.
    if (!file || !GetDocument() || !CheckPublishedName(name, warn))
        return false;
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebOutputFileCmd(file, name)));
    transaction.FastUpdate();
    return true;
}

bool WebFileTreeItemHyperlink::MoveTo(WebSiteDirectory* folder, const Warn&)
{
    return MoveConnection(GetLinkOutputFile(), folder);
}
