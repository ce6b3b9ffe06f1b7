/*
 * Creates the General list for site pages, places it on the page and hands on its column widths
 * when the page goes.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneral.h"

#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"

WebPageManagerGeneral::WebPageManagerGeneral(DornelDoc* document, CView* view, int currentSpreadIndex,
                                             WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebPageManagerGeneralListCtrl(this))
{
    PlaceList(m_pList);
}

WebPageManagerGeneral::~WebPageManagerGeneral()
{
    // The list still exists here, as child widgets are deleted after this body.
    StoreColumnWidths(WebPageManagerGeneralListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebPageManagerGeneral::GetPageList() const
{
    return m_pList;
}
