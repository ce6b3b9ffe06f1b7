#include "web/publish/WebFileTreeItemDatabaseFiles.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "web/publish/EditWebDirectoryConnectionCmd.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemDatabaseFiles, WebFileTreeItemFixed)

WebFileTreeItemDatabaseFiles::WebFileTreeItemDatabaseFiles(DornelDoc* document)
    : WebFileTreeItemFixed(document, LoadResString(IdsName))
{
}

CString WebFileTreeItemDatabaseFiles::GetDescription() const
{
    const Hyperlink* link = GetDatabaseLink();
    return DescriptionOf(IdsDescription, link ? link->GetText() : CString());
}

bool WebFileTreeItemDatabaseFiles::MoveTo(WebSiteDirectory* folder, const Warn&)
{
    Hyperlink* link = GetDatabaseLink();
    if (!link || !GetDocument())
        return false;
    // The link owns its output file and gives it out read-only; the command
    // exchanges its values and back on undo.
    auto* file = const_cast<WebOutputFile*>(&link->GetOutputFile());
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebDirectoryConnectionCmd(file, folder)));
    transaction.FastUpdate();
    return true;
}
