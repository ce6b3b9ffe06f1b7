/*
 * Creates the master page size list, places it on the page and hands on its column widths when the
 * page goes.
 */
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerGeneral.h"

#include "web/sitemanager/ui/pagemanagers/WebMasterManagerGeneralListCtrl.h"

WebMasterManagerGeneral::WebMasterManagerGeneral(DornelDoc* document, CView* view, int currentSpreadIndex,
                                                 WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebMasterManagerGeneralListCtrl(this))
{
    PlaceList(m_pList);
}

WebMasterManagerGeneral::~WebMasterManagerGeneral()
{
    // The list is a child widget, deleted only after this body has run, so it can still be used
    // here.
    StoreColumnWidths(WebMasterManagerGeneralListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebMasterManagerGeneral::GetPageList() const
{
    return m_pList;
}
