/*
 * Hosts the page transition list in its manager page and keeps the column widths for the next
 * time.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerTransition.h"

#include "web/sitemanager/ui/pagemanagers/WebPageManagerTransitListCtrl.h"

WebPageManagerTransition::WebPageManagerTransition(DornelDoc* document, CView* view, int currentSpreadIndex,
                                                   WebSiteManager* manager)
    : WebBaseManagerTransition(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebPageManagerTransitListCtrl(this))
{
    PlaceTransitionList(m_pList);
}

WebPageManagerTransition::~WebPageManagerTransition()
{
    // This body runs before Qt deletes the child widgets, so the list still exists while its
    // widths are read.
    StoreColumnWidths(WebPageManagerTransitListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebPageManagerTransition::GetPageList() const
{
    return m_pList;
}
