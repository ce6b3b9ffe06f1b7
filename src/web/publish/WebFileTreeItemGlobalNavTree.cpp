/*
 * Presents the shared navigation script as a row whose rename goes through the site properties
 * instead of the output file. The base supplies the name and the move. Rename checks the name,
 * puts the path of the current folder in front of it and runs a single command in a transaction.
 */
#include "web/publish/WebFileTreeItemGlobalNavTree.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSiteProperties.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemGlobalNavTree, WebFileTreeItemNameAndDir)

WebFileTreeItemGlobalNavTree::WebFileTreeItemGlobalNavTree(DornelDoc* document, WebOutputFile* file)
    : WebFileTreeItemNameAndDir(document, file, LoadResString(IdsDefaultName))
{
    SetEditAction(new WebEditCommandSiteProperties(0));
}

bool WebFileTreeItemGlobalNavTree::Rename(const CString& name, const NameTaken&, const Warn& warn)
{
    CString trimmed = name;
    trimmed.Trim();
    if (!CheckFixedExtensionName(trimmed, IdsNameMissing, IdsNothingBeforeExtension, warn))
        return false;
    DornelDoc* document = GetDocument();
    // Checked after the name, so a bad name is reported through warn while a missing document or
    // file is refused silently.
    if (!document || !GetOutputFile())
        return false;
    // The script keeps its folder; the site's settings carry its path.
    const WebSiteDirectory* folder = GetOutputFile()->GetDirectory(document->GetWebRootDir());
    // With no folder the prefix is empty and the setting holds a file name alone.
    const CString folderPath = folder ? folder->GetWebPath() : CString();
    auto command = Kernel::CPtr<WebSitePropertiesCmd>(new WebSitePropertiesCmd(*document));
    // The path has to be set before the command goes to the transaction.
    command->SetNavTreeFile(folderPath + name);
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    transaction.FastUpdate();
    return true;
}

CString WebFileTreeItemGlobalNavTree::GetDescription() const
{
    return LoadResString(IdsDescription);
}

void WebFileTreeItemGlobalNavTree::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    list = CString(u"js");
    defaultExtension = list;
}
