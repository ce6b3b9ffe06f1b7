#pragma once

#include "model/visitors/Visitor.h"

class DornelDoc;
class WebFileTreeCtrl;
class WebSiteDirectory;
class WebSiteDirectoryConnection;
class WebTree;

// Fills a file tree with the published files it knows, each under the
// folder it is published into (the root when its folder is gone): every
// page's HTML file, the robots file, the site's icon and the files the
// user added, files that off-site entries, page redirects and objects link
// to, and the files objects' HTML code carries.
class WebFileTreeCtrlVisitor : public Visitor
{
public:
    WebFileTreeCtrlVisitor(DornelDoc* document, WebFileTreeCtrl& tree);

    void Run();

    int VisitDrawObject(DrawObject* object) override;

private:
    const WebSiteDirectory* FolderOf(const WebSiteDirectoryConnection& file) const;
    void CollectSiteTree(WebTree* node);

    DornelDoc* m_pDocument;
    WebFileTreeCtrl& m_Tree;
};
