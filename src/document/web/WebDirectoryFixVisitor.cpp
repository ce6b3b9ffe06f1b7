/*
 * Reuses the folder update's walk but resolves each saved path in the folder tree instead of
 * replacing a prefix, which is why the base gets empty paths.
 */
#include "document/web/WebDirectoryFixVisitor.h"

#include "document/DornelDoc.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"

WebDirectoryFixVisitor::WebDirectoryFixVisitor(DornelDoc& document)
    : WebFileDirUpdateVisitor(document, CString(), CString())
{
}

void WebDirectoryFixVisitor::UpdateOutputFile(WebSiteDirectoryConnection& file) const
{
    const WebSiteDirectory* root = GetDocument().GetWebRootDir();
    if (!root)
        return;
    const WebSiteDirectory* folder = file.GetDirectory(root);
    const CString before = file.GetSavedPath();
    file.SetDirectory(folder ? folder : root);
    // SetDirectory runs for each reference, so comparing the saved paths keeps unchanged ones out
    // of the count.
    if (file.GetSavedPath() != before)
        CountUpdate();
}
