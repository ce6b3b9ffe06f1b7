/*
 * Places one naming list on its page and keeps the list's column widths for the next opening.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerNaming.h"

#include "web/sitemanager/ui/pagemanagers/WebPageManagerNamingListCtrl.h"

WebPageManagerNaming::WebPageManagerNaming(DornelDoc* document, CView* view, int currentSpreadIndex,
                                           WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebPageManagerNamingListCtrl(this))
{
    PlaceList(m_pList);
}

WebPageManagerNaming::~WebPageManagerNaming()
{
    // Must run in this destructor: StoreColumnWidths reaches the list through GetPageList, which
    // the base class leaves pure virtual.
    StoreColumnWidths(WebPageManagerNamingListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebPageManagerNaming::GetPageList() const
{
    return m_pList;
}
