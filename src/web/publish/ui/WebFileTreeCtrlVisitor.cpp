/*
 * Gives each file item the base visitor reports a place in the tree. Both callbacks end in one
 * AddFileItem call, and a run that succeeds finishes by sorting.
 */
#include "web/publish/ui/WebFileTreeCtrlVisitor.h"

#include "document/DornelDoc.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/publish/WebFileTreeItem.h"
#include "web/publish/WebFileTreeItemExportInfo.h"
#include "web/publish/ui/WebFileTreeCtrl.h"

WebFileTreeCtrlVisitor::WebFileTreeCtrlVisitor(DornelDoc* document, WebFileTreeCtrl& tree)
    : WebFileItemVisitor(document), m_Tree(tree)
{
}

int WebFileTreeCtrlVisitor::Run()
{
    // Sorted before the rows go back into the view.
    const WebFileTreeCtrl::FillScope filling(m_Tree);
    const int result = WebFileItemVisitor::Run();
    // A nonzero result skips the sort. The fill scope is still open here, since filling is
    // destroyed only on return.
    if (result == 0)
        m_Tree.SortAll();
    return result;
}

void WebFileTreeCtrlVisitor::AddOutputFile(WebSiteDirectoryConnection* outputFile, WebFileTreeItem* item)
{
    if (!item)
        return;
    const WebSiteDirectory* folder = FolderOf(outputFile);
    // Only an item backed by an export record brings an explicit name, the last exported one; for
    // other items name stays null.
    const auto* exported = dynamic_cast<const WebFileTreeItemExportInfo*>(item);
    const CString* name =
        exported ? GetLastExportFileName(exported->GetExportInfo(), exported->GetResource()) : nullptr;
    m_Tree.AddFileItem(folder ? folder : (GetDocument() ? GetDocument()->GetWebRootDir() : nullptr), item, name);
}

void WebFileTreeCtrlVisitor::AddExportInfoFile(WebExportInfo* exportInfo, WebFileTreeItem* item)
{
    // Outside PictureUserName the record's user output file is ignored and a null connection is
    // passed on.
    if (exportInfo && exportInfo->GetWebPictureOption() == WebExportInfo::PictureUserName) {
        AddOutputFile(&exportInfo->GetUserOutputFile(), item);
        return;
    }
    AddOutputFile(nullptr, item);
}
