#pragma once

class DornelDoc;
class WebFileTreeCtrl;

// Fills a file tree with the published files it knows: every page's HTML
// file and every file the user added to the site, each under the folder it
// is published into.
class WebFileTreeCtrlVisitor
{
public:
    WebFileTreeCtrlVisitor(DornelDoc* document, WebFileTreeCtrl& tree);

    void Run();

private:
    DornelDoc* m_pDocument;
    WebFileTreeCtrl& m_Tree;
};
