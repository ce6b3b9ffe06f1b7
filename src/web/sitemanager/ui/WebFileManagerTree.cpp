/*
 * Restarts a folder tree from the document's web root; without a document, Reset leaves the tree
 * cleared.
 */
#include "web/sitemanager/ui/WebFileManagerTree.h"

#include "document/DornelDoc.h"

WebFileManagerTree::WebFileManagerTree(DornelDoc* document, QWidget* parent)
    : WebFileTreeCtrl(document, parent)
{
    setObjectName(QString::number(kControlId));
}

void WebFileManagerTree::Reset()
{
    ClearAll();
    if (GetDocument())
        InsertFolder(GetDocument()->GetWebRootDir(), nullptr);
}
