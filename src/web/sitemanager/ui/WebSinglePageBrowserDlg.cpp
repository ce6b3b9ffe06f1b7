/*
 * Asks for the file name and folder of one web page and, through AcceptChoice, refuses a pair that
 * is already in use on the site.
 */
#include "web/sitemanager/ui/WebSinglePageBrowserDlg.h"

#include "document/DornelDoc.h"
#include "model/site/PageFileNameChecker.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// Runs while the base class is being constructed, before m_pDocument is set, so it takes the
// document as a parameter; a null document gives an empty extension.
CString PageExtension(DornelDoc* document)
{
    CString extension;
    if (document)
        document->GetPageFileExtension(extension);
    return extension;
}

} // namespace

WebSinglePageBrowserDlg::WebSinglePageBrowserDlg(DornelDoc* document, int pageIndex, const CString& fileName,
                                                 WebSiteDirectory* folder, QWidget* parent)
    : WebDirBrowserDlg(document, CString(u"Web Page Properties"),
                       CString(u"Choose the website name and path of this web page"), fileName, true,
                       LoadResString(IdsPageExtensions), PageExtension(document), nullptr, folder, parent),
      m_pDocument(document), m_nPageIndex(pageIndex)
{
}

bool WebSinglePageBrowserDlg::AcceptChoice()
{
    // Without a document no check is possible, so the choice is refused without a message.
    if (!m_pDocument)
        return false;
    const PageFileNameChecker checker(m_pDocument);
    if (checker.IsUnique(nullptr, m_nPageIndex, nullptr, GetName(), GetFolder()))
        return true;
    CString text;
    // A null folder contributes an empty path, leaving only the name in the message.
    text.Format(LoadResString(IdsFileNameUsed),
                (GetFolder() ? GetFolder()->GetWebPath() : CString()) + GetName());
    MessageBoxService::ShowText(IdsFileNameUsed, text, MB_ICONWARNING | MB_OK, this);
    return false;
}
