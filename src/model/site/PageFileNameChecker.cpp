#include "model/site/PageFileNameChecker.h"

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
    const WebSiteDirectory* root = m_pDocument->GetWebRootDir();
    if (!root)
        return WebSiteDirectoryConnection::NormalisePath(savedPath);
    const WebSiteDirectory* folder = root->FindByPath(WebSiteDirectoryConnection::NormalisePath(savedPath));
    return folder ? folder->GetWebPath() : CString();
}

bool PageFileNameChecker::FindClash(int skipPageIndex, const WebTreeHtmlPage* skipNode, const CString& name,
                                    const CString& folderPath) const
{
    int pageIndex = 0;
    for (int i = 0; i < m_pDocument->GetSpreadCount(); ++i) {
        const Spread* spread = m_pDocument->GetSpread(i);
        if (!spread)
            continue;
        const int index = pageIndex;
        pageIndex += spread->GetPageCount();
        // A page without a stored name never clashes here.
        const WebPageProperties* page = spread->GetPageProperties();
        if (!page || index == skipPageIndex || page->GetFileName().IsEmpty())
            continue;
        if (page->GetFileName().CompareNoCase(name) == 0
            && ResolveFolderPath(page->GetDirectoryConnection().GetSavedPath()) == folderPath)
            return true;
    }
    std::vector<WebTreeHtmlPage*> nodes;
    if (WebSiteProperties* site = m_pDocument->GetWebSiteProperties())
        site->GetHtmlPageNodes(nodes);
    for (const WebTreeHtmlPage* node : nodes) {
        const WebOutputFile& file = node->GetOutputFile();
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
    if (!FindClash(skipPageIndex, skipNode, name, folderPath))
        return true;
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
    if (!m_pDocument)
        return true;
    int skipPageIndex = -1;
    if (const auto* page = dynamic_cast<const WebSiteDocPage*>(except)) {
        const Spread* spread = m_pDocument->FindSpreadForSitePage(page);
        for (int i = 0, index = 0; spread && i < m_pDocument->GetSpreadCount(); ++i) {
            const Spread* candidate = m_pDocument->GetSpread(i);
            if (candidate == spread) {
                skipPageIndex = index;
                break;
            }
            index += candidate ? candidate->GetPageCount() : 0;
        }
    }
    return !FindClash(skipPageIndex, dynamic_cast<const WebTreeHtmlPage*>(except), fileName,
                      ResolveFolderPath(folder));
}

bool IsPageFileNameComponent(const CString& name)
{
    const QString text = name.ToQString();
    if (text.isEmpty() || text.count(u'.') == text.size())
        return false;
    for (const QChar c : text) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}
