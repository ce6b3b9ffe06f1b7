/*
 * Asks for the folder and file name of a page's output file, and lets OK through only if
 * PageFileNameChecker finds the name unique.
 */
#include "web/sitemanager/sheets/WebPageBrowserDlg.h"

#include <QLineEdit>

#include "document/DornelDoc.h"
#include "model/site/PageFileNameChecker.h"
#include "platform/common/ResourceStrings.h"

namespace {

CString SiteExtension(DornelDoc* document)
{
    // This value stands when there is no document to ask.
    CString extension(u"html");
    if (document)
        document->GetPageFileExtension(extension);
    return extension;
}

} // namespace

// Empty title and prompt fall back to the resource strings, and an empty name falls back to
// currentName.
WebPageBrowserDlg::WebPageBrowserDlg(DornelDoc* document, int pageIndex, const WebTreeHtmlPage* node,
                                     const CString& name, const CString& currentName, WebSiteDirectory* folder,
                                     QWidget* parent, const CString& title, const CString& prompt)
    : WebDirBrowserDlg(document, title.IsEmpty() ? LoadResString(IDS_TITLE) : title,
                       prompt.IsEmpty() ? LoadResString(IDS_PROMPT) : prompt, name.IsEmpty() ? currentName : name,
                       false, LoadResString(IDS_PAGE_EXTENSIONS), SiteExtension(document), nullptr, folder, parent),
      m_pDoc(document), m_nPageIndex(pageIndex), m_pNode(node)
{
    setObjectName(QStringLiteral("WebPageBrowserDlg"));
}

bool WebPageBrowserDlg::AcceptChoice()
{
    // Without a document there are no other pages to clash with, so the choice is accepted.
    if (!m_pDoc)
        return true;
    WebSiteDirectory* folder = GetFolder();
    // The index and node identify the page being named, so that it does not clash with itself.
    return PageFileNameChecker(m_pDoc).IsUnique(this, m_nPageIndex, m_pNode, GetName(), folder);
}
