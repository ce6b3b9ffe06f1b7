#include "web/publish/WebFileTreeItemDatabaseFiles.h"

#include "model/Hyperlink.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"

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
    // The link owns its output file and gives it out read-only; the command
    // exchanges its values and back on undo.
    return link && MoveConnection(const_cast<WebOutputFile*>(&link->GetOutputFile()), folder);
}
