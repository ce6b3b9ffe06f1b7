/*
 * Creates the search list as a child widget and lets the page base lay it out.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearch.h"

#include "web/sitemanager/ui/pagemanagers/WebPageManagerSearchListCtrl.h"

WebPageManagerSearch::WebPageManagerSearch(DornelDoc* document, CView* view, int currentSpreadIndex,
                                           WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebPageManagerSearchListCtrl(this))
{
    PlaceList(m_pList);
}

WebPageManagerSearch::~WebPageManagerSearch()
{
    // The list is a Qt child, so it still exists here and goes only when the base destructors run.
    StoreColumnWidths(WebPageManagerSearchListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebPageManagerSearch::GetPageList() const
{
    return m_pList;
}
