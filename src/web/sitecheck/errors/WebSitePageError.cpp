/*
 * Gives the problems of a page their common identity, display and name. A page is known by its
 * spread, its site tree node or both, and the spread is preferred where both are set. Display
 * needs a spread, so a page that exists only as a node has a name but cannot be shown here.
 */
#include "web/sitecheck/errors/WebSitePageError.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebTree.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebPageProperties.h"

WebSitePageError::WebSitePageError(DornelDoc* document, bool active, Spread* spread, WebTree* sitePage)
    : WebSiteError(document, active), m_pSpread(spread), m_pSitePage(sitePage)
{
}

bool WebSitePageError::IsSameError(const WebSiteError& other) const
{
    // Both pointers must match, and a null matches only a null. The other problem is read through
    // virtual getters, so no cast is needed.
    return WebSiteError::IsSameError(other) && other.GetSpread() == m_pSpread &&
           other.GetSitePage() == m_pSitePage;
}

bool WebSitePageError::CanDisplay() const
{
    return m_pSpread != nullptr;
}

void WebSitePageError::Display(StoryNavigator& navigator)
{
    if (!m_pSpread)
        return;
    if (IWebEditHost* host = IWebEditHost::Get())
        host->ShowSpread(&navigator, m_pSpread);
}

bool WebSitePageError::CanEdit() const
{
    return false;
}

bool WebSitePageError::IsSiteWide() const
{
    return false;
}

CString WebSitePageError::GetPageName() const
{
    if (m_pSpread)
    {
        // A master spread is named from its own page properties, as is any spread when there is no
        // document to ask. Missing properties give an empty name.
        if (m_pSpread->IsMasterSpread() || !m_pDocument)
            return m_pSpread->GetPageProperties() ? m_pSpread->GetPageProperties()->GetPageName() : CString();
        return m_pDocument->GetPageName(m_pDocument->GetSpreadIndex(m_pSpread, false));
    }
    return m_pSitePage ? m_pSitePage->GetTitle() : CString();
}
