#pragma once

#include "platform/mfc/CString.h"

class IDornelDoc;
class QObject;
class WebSiteDirectory;
class WebSiteDirectoryConnection;
class WebTree;
class WebTreeHtmlPage;

// Tells whether a page file name is free in a folder of the site: among
// the stored file names of the document's pages and the explicit names of
// the site tree's HTML pages in the same folder. Names compare ignoring
// case, as on the servers sites go to.
class PageFileNameChecker
{
public:
    explicit PageFileNameChecker(IDornelDoc* document) : m_pDocument(document) {}

    // False when another page (not the page of that index, not that
    // imported page) already makes the file name in the folder (null for
    // the root). With a parent window the clash is shown (message 6878).
    bool IsUnique(QObject* parent, int skipPageIndex, const WebTreeHtmlPage* skipNode, const CString& name,
                  const WebSiteDirectory* folder) const;
    // The same for a folder given as a saved path, among the pages of the
    // site tree (the pages a default name must not take), without a
    // message; the node left out is the one being named.
    bool IsUnique(const CString& folder, const CString& fileName, const WebTree* except = nullptr) const;

private:
    // The web path of the folder a saved path leads to, the root's (empty)
    // when it leads nowhere; in a document without folders the saved path.
    CString ResolveFolderPath(const CString& savedPath) const;
    enum class PageSource
    {
        Spreads,
        SiteTree
    };
    // Whether another page than those skipped makes the name in the folder:
    // the document's pages from its spreads or from its site tree, then the
    // imported HTML pages.
    bool FindClash(PageSource source, int skipPageIndex, const WebTree* skipNode, const CString& name,
                   const CString& folderPath) const;

    IDornelDoc* m_pDocument;
};

// Whether the text can stand as one file name inside a site folder: the
// name rule of every published file (IsWebNameComponent).
bool IsPageFileNameComponent(const CString& name);
