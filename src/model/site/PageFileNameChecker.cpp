/*
 * Decides whether a file name is taken by comparing name and resolved folder against the pages of
 * the document. Both IsUnique overloads go through FindClash and differ in where document pages
 * come from, the spreads or the site tree, and in whether a clash is shown. The tree's HTML pages
 * are checked in either case. Folders are compared as web paths, so saved paths go through
 * ResolveFolderPath first.
 */
#include "model/site/PageFileNameChecker.h"
#include "model/webinfo/WebPathHelpers.h"

#include "model/IDornelDoc.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"

#include <vector>

namespace {
constexpr UINT kNameTaken = 6878;
} // namespace

CString PageFileNameChecker::ResolveFolderPath(const CString& savedPath) const
{
    // Without a folder tree nothing can be looked up, so the normalised saved path itself serves
    // as the folder's identity.
    const WebSiteDirectory* root = m_pDocument->GetWebRootDir();
    if (!root)
        return WebSiteDirectoryConnection::NormalisePath(savedPath);
    const WebSiteDirectory* folder = root->FindByPath(WebSiteDirectoryConnection::NormalisePath(savedPath));
    // A path that matches no folder counts as the root, so its page competes with the names there.
    return folder ? folder->GetWebPath() : CString();
}

bool PageFileNameChecker::FindClash(PageSource source, int skipPageIndex, const WebTree* skipNode,
                                    const CString& name, const CString& folderPath) const
{
    // A page without a stored name never clashes here.
    const auto clashes = [&](const WebPageProperties* page) {
        // Names compare without case but folder paths exactly: Index.htm clashes with index.htm in
        // the same folder, not with one in another.
        return page && !page->GetFileName().IsEmpty() && page->GetFileName().CompareNoCase(name) == 0
               && ResolveFolderPath(page->GetDirectoryConnection().GetSavedPath()) == folderPath;
    };
    if (source == PageSource::Spreads) {
        int pageIndex = 0;
        for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i) {
            const Spread* spread = m_pDocument->GetSpread(i);
            if (!spread)
                continue;
            // The index is that of the spread's first page, so page counts are summed on the way.
            // Spreads of 1, 2 and 1 pages are tested as indices 0, 1 and 3, and skipPageIndex must
            // be such a first-page index to have effect.
            const int index = pageIndex;
            pageIndex += spread->GetPageCount();
            if (index != skipPageIndex && clashes(spread->GetPageProperties()))
                return true;
        }
    }
    WebSiteProperties* site = m_pDocument->GetWebSiteProperties();
    // The spreads are checked before this point, so their names count even in a document without a
    // site.
    if (!site)
        return false;
    if (source == PageSource::SiteTree) {
        const CRuntimeClass* webTreeClass = RUNTIME_CLASS(WebTree);
        for (Tree* node = site->GetRoot()->FindFirstOfClass(webTreeClass, false); node;
             node = node->FindNextOfClass(webTreeClass, false, true)) {
            const auto* page = dynamic_cast<const WebSiteDocPage*>(node);
            if (page && node != skipNode && clashes(page->GetPageProperties()))
                return true;
        }
    }
    std::vector<WebTreeHtmlPage*> nodes;
    site->GetHtmlPageNodes(nodes);
    for (const WebTreeHtmlPage* node : nodes) {
        const WebOutputFile& file = node->GetOutputFile();
        // An HTML page without an explicit name is passed over, like a document page without a
        // stored one.
        if (node != skipNode && !file.GetName().IsEmpty() && file.GetName().CompareNoCase(name) == 0
            && ResolveFolderPath(file.GetSavedPath()) == folderPath)
            return true;
    }
    return false;
}

bool PageFileNameChecker::IsUnique(QObject* parent, int skipPageIndex, const WebTreeHtmlPage* skipNode,
                                   const CString& name, const WebSiteDirectory* folder) const
{
    if (!m_pDocument)
        return true;
    const CString folderPath = folder ? folder->GetWebPath() : CString();
    if (!FindClash(PageSource::Spreads, skipPageIndex, skipNode, name, folderPath))
        return true;
    // The parent only decides whether the message appears; the result is false either way.
    if (parent) {
        CString text;
        text.Format(LoadResString(kNameTaken), folderPath + name);
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(text, MB_OK | MB_ICONWARNING, kNameTaken);
    }
    return false;
}

bool PageFileNameChecker::IsUnique(const CString& folder, const CString& fileName, const WebTree* except) const
{
    // The document test must stay on the left: both FindClash and ResolveFolderPath dereference
    // the document. The index -1 skips nothing, as the node to leave out is given by except.
    return !m_pDocument || !FindClash(PageSource::SiteTree, -1, except, fileName, ResolveFolderPath(folder));
}

bool IsPageFileNameComponent(const CString& name)
{
    return IsWebNameComponent(name);
}
