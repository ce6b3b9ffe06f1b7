/*
 * Wires the list of navigation bars into a page that can be narrowed to one spread. The base class
 * supplies the spread and the master choice; this class hands them to the list, which does the
 * filtering. Column widths go back to the list's shared store on hiding and on destruction.
 */
#include "web/sitemanager/ui/WebSiteManagerNavBar.h"

#include <QPushButton>

#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerNavBarListCtrl.h"

namespace {

// Kept for the life of the process, never stored.
WebSiteManagerSpreadFilterPage::Remembered s_Remembered;

} // namespace

WebSiteManagerNavBar::WebSiteManagerNavBar(DornelDoc* document, CView* view, int currentSpreadIndex,
                                           WebSiteManager* manager)
    : WebSiteManagerSpreadFilterPage(document, view, currentSpreadIndex, kTemplateId, manager, s_Remembered),
      m_pList(new WebSiteManagerNavBarListCtrl(this))
{
    PlaceList(m_pList);
}

WebSiteManagerNavBar::~WebSiteManagerNavBar()
{
    if (WasActivated())
        m_pList->RememberWidths();
    // The list is a child widget, so it still exists here and is deleted later by the base
    // destructor.
    m_pList->ReleaseRows();
}

void WebSiteManagerNavBar::ResetRemembered()
{
    s_Remembered = Remembered();
}

WebSiteManagerListCtrl* WebSiteManagerNavBar::GetSiteList() const
{
    return m_pList;
}

void WebSiteManagerNavBar::ShowRowsOf(Spread* filter)
{
    m_pList->ShowNavBarRows(filter);
}

void WebSiteManagerNavBar::SetIncludeMaster(bool include)
{
    m_pList->SetIncludeMaster(include);
}

bool WebSiteManagerNavBar::FilterHasMaster() const
{
    return m_pList->PageHasMaster();
}

BOOL WebSiteManagerNavBar::OnPageHide()
{
    m_pList->RememberWidths();
    return WebSiteManagerSpreadFilterPage::OnPageHide();
}

void WebSiteManagerNavBar::ShowPageButtons(bool show)
{
    CaptionPageButtons(show, {"Display", "Modify", "Delete"});
    // The third button gets a caption with the others but is hidden again, whatever show says.
    if (QPushButton* remove = GetManager() ? GetManager()->GetPageButton(WebSiteManager::kButton3) : nullptr)
        remove->hide();
}
