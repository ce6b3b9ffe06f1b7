/*
 * Creates the master page transition list, places it under the notes and hands on its column
 * widths when the page goes.
 */
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerTransition.h"

#include "web/sitemanager/ui/pagemanagers/WebMasterManagerTransitListCtrl.h"

WebMasterManagerTransition::WebMasterManagerTransition(DornelDoc* document, CView* view,
                                                       int currentSpreadIndex, WebSiteManager* manager)
    : WebBaseManagerTransition(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebMasterManagerTransitListCtrl(this))
{
    PlaceTransitionList(m_pList);
}

WebMasterManagerTransition::~WebMasterManagerTransition()
{
    // Runs before the list, a child widget, is deleted by the base destructor.
    StoreColumnWidths(WebMasterManagerTransitListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebMasterManagerTransition::GetPageList() const
{
    return m_pList;
}
