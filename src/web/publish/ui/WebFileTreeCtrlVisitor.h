#pragma once

#include "web/publish/WebFileItemVisitor.h"

class WebFileTreeCtrl;

// Fills a file tree with every file the site publishes, each under the
// folder it is published into (the root when its folder is gone, and for
// pictures whose place the export decides), then sorts each folder.
class WebFileTreeCtrlVisitor : public WebFileItemVisitor
{
public:
    WebFileTreeCtrlVisitor(DornelDoc* document, WebFileTreeCtrl& tree);

    int Run() override;

    void AddOutputFile(WebSiteDirectoryConnection* outputFile, WebFileTreeItem* item) override;
    void AddExportInfoFile(WebExportInfo* exportInfo, WebFileTreeItem* item) override;

private:
    WebFileTreeCtrl& m_Tree;
};
