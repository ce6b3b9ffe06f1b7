/*
 * Supplies the defaults and shared helpers behind the rows of the published-file tree. Subclasses
 * build on them: a typed name is checked by CheckPublishedName, and a move goes through
 * MoveConnection, which changes the document by a command inside a transaction.
 */
#include "web/publish/WebFileTreeItem.h"

#include "commands/CmdTransaction.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/publish/EditWebDirectoryConnectionCmd.h"

IMPLEMENT_DYNAMIC(WebFileTreeItem, CObject)

WebFileTreeItem::WebFileTreeItem(DornelDoc* document) : m_pDocument(document)
{
}

WebFileTreeItem::~WebFileTreeItem() = default;

void WebFileTreeItem::SetEditAction(WebEditCommand* action)
{
    // The item owns the action from here on; replacing it deletes the earlier one, so pointers
    // from GetEditAction go stale.
    m_pEditAction.reset(action);
}

bool WebFileTreeItem::IsSameKind(const WebFileTreeItem& other) const
{
    return other.GetRuntimeClass() == GetRuntimeClass() && other.GetName() == GetName();
}

void WebFileTreeItem::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    // Clears whatever the caller passed in, since an empty list means any extension.
    list.Empty();
    defaultExtension.Empty();
}

bool WebFileTreeItem::CheckPublishedName(const CString& name, const Warn& warn)
{
    // ":" is refused too: a name must stay one name on every server.
    if (IsWebNameComponent(name) && name.Find(u':') < 0)
        return true;
    // An empty callback is allowed; "a:b" is then refused silently.
    if (warn)
        warn(IdsInvalidName, CString());
    return false;
}

CString WebFileTreeItem::DescriptionOf(UINT stringId, const CString& name)
{
    CString text;
    text.Format(LoadResString(stringId), name);
    return text;
}

bool WebFileTreeItem::MoveConnection(WebSiteDirectoryConnection* connection, WebSiteDirectory* folder)
{
    // A null folder is not refused here; it reaches the command as is.
    if (!connection || !m_pDocument)
        return false;
    CmdTransaction transaction(m_pDocument, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebDirectoryConnectionCmd(connection, folder)));
    transaction.FastUpdate();
    return true;
}
