/*
 * Connects the Security list to its page, which creates it, places it and returns it to the base
 * class through GetPageList.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSecurity.h"

#include "web/sitemanager/ui/pagemanagers/WebPageManagerSecurityListCtrl.h"

WebPageManagerSecurity::WebPageManagerSecurity(DornelDoc* document, CView* view, int currentSpreadIndex,
                                               WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebPageManagerSecurityListCtrl(this))
{
    PlaceList(m_pList);
}

WebPageManagerSecurity::~WebPageManagerSecurity()
{
    // The widths are kept in the list class's static array, which outlives this page and its list.
    StoreColumnWidths(WebPageManagerSecurityListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebPageManagerSecurity::GetPageList() const
{
    return m_pList;
}
