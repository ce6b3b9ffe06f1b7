/*
 * Hosts the redirect list on its manager page: the constructor creates the list and hands it to
 * the base for placing, and the destructor saves the column widths in a static array for the next
 * instance.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerRedirect.h"

#include "web/sitemanager/ui/pagemanagers/WebPageManagerRedirectListCtrl.h"

WebPageManagerRedirect::WebPageManagerRedirect(DornelDoc* document, CView* view, int currentSpreadIndex,
                                               WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebPageManagerRedirectListCtrl(this))
{
    PlaceList(m_pList);
}

WebPageManagerRedirect::~WebPageManagerRedirect()
{
    StoreColumnWidths(WebPageManagerRedirectListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebPageManagerRedirect::GetPageList() const
{
    return m_pList;
}
