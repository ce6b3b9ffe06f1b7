/*
 * Hosts the list of bar styles on its page and keeps the manager's buttons in line with the
 * current row. Widths are stored on hiding, and on destruction if the page was ever activated; the
 * rows are then released.
 */
#include "web/sitemanager/ui/WebSiteManagerNavBarStyle.h"

#include <QPushButton>

#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerNavBarStyleListCtrl.h"

WebSiteManagerNavBarStyle::WebSiteManagerNavBarStyle(DornelDoc* document, CView* view, int currentSpreadIndex,
                                                     WebSiteManager* manager)
    : WebSiteManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebSiteManagerNavBarStyleListCtrl(this))
{
    PlaceList(m_pList);
}

WebSiteManagerNavBarStyle::~WebSiteManagerNavBarStyle()
{
    if (WasActivated())
        m_pList->RememberWidths();
    m_pList->ReleaseRows();
}

WebSiteManagerListCtrl* WebSiteManagerNavBarStyle::GetSiteList() const
{
    return m_pList;
}

BOOL WebSiteManagerNavBarStyle::OnPageHide()
{
    m_pList->RememberWidths();
    return WebSiteManagerListCtrlPage::OnPageHide();
}

void WebSiteManagerNavBarStyle::ShowPageButtons(bool show)
{
    CaptionPageButtons(show, {"Display", "Modify", "Delete"});
    // Captions say nothing about the current row, so the buttons are brought to its state at once.
    if (show)
        EnablePageButtons(m_pList->HasCurrentRow());
}

void WebSiteManagerNavBarStyle::EnablePageButtons(bool enable)
{
    WebSiteManager* manager = GetManager();
    if (!manager)
        return;
    // The row is read afresh on each call; enable set to false turns Modify and Delete off
    // whatever the row allows.
    const int row = m_pList->GetCurrentRow();
    if (QPushButton* display = manager->GetPageButton(WebSiteManager::kButton1))
        display->setEnabled(false);
    if (QPushButton* modify = manager->GetPageButton(WebSiteManager::kButton2))
        modify->setEnabled(enable && m_pList->GetAssetData(row));
    if (QPushButton* remove = manager->GetPageButton(WebSiteManager::kButton3))
        remove->setEnabled(enable && m_pList->CanDeleteRow(row));
}
