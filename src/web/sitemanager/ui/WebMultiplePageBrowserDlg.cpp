/*
 * Asks for the folder of several web pages and, through AcceptChoice, refuses a choice whose file
 * name is already in use there.
 */
#include "web/sitemanager/ui/WebMultiplePageBrowserDlg.h"

#include "document/DornelDoc.h"
#include "model/site/PageFileNameChecker.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"

WebMultiplePageBrowserDlg::WebMultiplePageBrowserDlg(DornelDoc* document, int pageIndex,
                                                     WebSiteDirectory* folder, QWidget* parent)
    : WebDirBrowserDlg(document, CString(u"Web Page Properties"),
                       CString(u"Choose the website path of these web pages"), folder, parent),
      m_pDocument(document), m_nPageIndex(pageIndex)
{
}

bool WebMultiplePageBrowserDlg::AcceptChoice()
{
    // Without a document there is nothing to check against, so the choice is refused silently.
    if (!m_pDocument)
        return false;
    const PageFileNameChecker checker(m_pDocument);
    if (checker.IsUnique(nullptr, m_nPageIndex, nullptr, GetName(), GetFolder()))
        return true;
    CString text;
    // A null folder contributes an empty path, so the message then shows the name alone.
    text.Format(LoadResString(IdsFileNameUsed),
                (GetFolder() ? GetFolder()->GetWebPath() : CString()) + GetName());
    MessageBoxService::ShowText(IdsFileNameUsed, text, MB_ICONWARNING | MB_OK, this);
    // Returning false after the warning refuses the choice.
    return false;
}
