/*
 * Joins one anchor list to the page frame that filters rows by spread. The base class calls in
 * through the overrides, and the page passes the filter, the master choice and the button captions
 * on to the list or the base. What the page remembers lives in one static record shared by every
 * instance.
 */
#include "web/sitemanager/ui/WebSiteManagerAnchor.h"

#include "web/sitemanager/ui/WebSiteManagerAnchorListCtrl.h"

namespace {

// Kept for the life of the process, never stored.
WebSiteManagerSpreadFilterPage::Remembered s_Remembered;

} // namespace

WebSiteManagerAnchor::WebSiteManagerAnchor(DornelDoc* document, CView* view, int currentSpreadIndex,
                                           WebSiteManager* manager)
    : WebSiteManagerSpreadFilterPage(document, view, currentSpreadIndex, kTemplateId, manager, s_Remembered),
      m_pList(new WebSiteManagerAnchorListCtrl(this))
{
    PlaceList(m_pList);
}

WebSiteManagerAnchor::~WebSiteManagerAnchor()
{
    // A page that was never activated leaves the remembered column widths untouched.
    if (WasActivated())
        m_pList->RememberWidths();
    // The list is a child widget, destroyed after this body, so the pointer still holds here.
    m_pList->ReleaseRows();
}

void WebSiteManagerAnchor::ResetRemembered()
{
    s_Remembered = Remembered();
}

WebSiteManagerListCtrl* WebSiteManagerAnchor::GetSiteList() const
{
    return m_pList;
}

void WebSiteManagerAnchor::ShowRowsOf(Spread* filter)
{
    m_pList->ShowAnchorRows(filter);
}

void WebSiteManagerAnchor::SetIncludeMaster(bool include)
{
    m_pList->SetIncludeMaster(include);
}

bool WebSiteManagerAnchor::FilterHasMaster() const
{
    return m_pList->PageHasMaster();
}

BOOL WebSiteManagerAnchor::OnPageHide()
{
    m_pList->RememberWidths();
    return WebSiteManagerSpreadFilterPage::OnPageHide();
}

void WebSiteManagerAnchor::ShowPageButtons(bool show)
{
    CaptionPageButtons(show, {"Display", "Modify", "Delete"});
}
