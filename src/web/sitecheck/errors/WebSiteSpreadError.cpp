/*
 * Binds a site problem to one spread, which then takes part in telling two problems apart, in
 * showing the place and in building the edit command.
 */
#include "web/sitecheck/errors/WebSiteSpreadError.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebEditCommandSpread.h"

WebSiteSpreadError::WebSiteSpreadError(DornelDoc* document, bool active, Spread* spread)
    : WebSiteError(document, active), m_pSpread(spread)
{
}

bool WebSiteSpreadError::IsSameError(const WebSiteError& other) const
{
    return WebSiteError::IsSameError(other) && other.GetSpread() == m_pSpread;
}

bool WebSiteSpreadError::CanDisplay() const
{
    return true;
}

void WebSiteSpreadError::Display(StoryNavigator& navigator)
{
    if (IWebEditHost* host = IWebEditHost::Get(); host && m_pSpread)
        host->ShowSpread(&navigator, m_pSpread);
}

bool WebSiteSpreadError::IsSiteWide() const
{
    return false;
}

void WebSiteSpreadError::CreateEditCommand()
{
    // The index stays -1 for a master spread or a missing document or spread, so the command
    // carries a page index only for an ordinary spread.
    int page = -1;
    if (m_pDocument && m_pSpread && !m_pSpread->IsMasterSpread())
        page = m_pDocument->GetSpreadIndex(m_pSpread, false);
    SetEditCommand(new WebEditCommandSpread(m_pSpread, page));
}
