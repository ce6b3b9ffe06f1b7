#include "model/site/PageFileNameChecker.h"

#include "model/IDornelDoc.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"

namespace {

bool SameName(const CString& a, const CString& b)
{
    return !a.IsEmpty() && a.CompareNoCase(b) == 0;
}

} // namespace

bool PageFileNameChecker::IsUnique(const CString& folder, const CString& fileName, const WebTree* except) const
{
    WebSiteProperties* site = m_pDocument ? m_pDocument->GetWebSiteProperties() : nullptr;
    if (!site)
        return true;
    const CRuntimeClass* webTreeClass = RUNTIME_CLASS(WebTree);
    WebTree* root = site->GetRoot();
    for (Tree* node = root->FindFirstOfClass(webTreeClass, false); node;
         node = node->FindNextOfClass(webTreeClass, false, true)) {
        if (node == except)
            continue;
        if (const auto* page = dynamic_cast<const WebSiteDocPage*>(node)) {
            // Pages are published into the site's root folder.
            const WebPageProperties* properties = page->GetPageProperties();
            if (properties && folder.IsEmpty() && SameName(properties->GetFileName(), fileName))
                return false;
        } else if (const auto* html = dynamic_cast<const WebTreeHtmlPage*>(node)) {
            const WebOutputFile& file = html->GetOutputFile();
            if (file.GetSavedPath().CompareNoCase(folder) == 0 && SameName(file.GetName(), fileName))
                return false;
        }
    }
    return true;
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
