/*
 * Hosts the navigation tree list as a dialog page and keeps three page buttons in step with the
 * list's current row. Showing the page captions the buttons first and then decides which are
 * enabled. Leaving the page stores the column widths, and the destructor lets the rows go.
 */
#include "web/sitemanager/ui/WebSiteManagerNavTree.h"

#include <QPushButton>

#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerNavTreeListCtrl.h"

WebSiteManagerNavTree::WebSiteManagerNavTree(DornelDoc* document, CView* view, int currentSpreadIndex,
                                             WebSiteManager* manager)
    : WebSiteManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebSiteManagerNavTreeListCtrl(this))
{
    PlaceList(m_pList);
}

WebSiteManagerNavTree::~WebSiteManagerNavTree()
{
    // Widths are taken only from a page that has been shown, so one never opened leaves the
    // remembered widths alone.
    if (WasActivated())
        m_pList->RememberWidths();
    m_pList->ReleaseRows();
}

WebSiteManagerListCtrl* WebSiteManagerNavTree::GetSiteList() const
{
    return m_pList;
}

BOOL WebSiteManagerNavTree::OnPageHide()
{
    m_pList->RememberWidths();
    return WebSiteManagerListCtrlPage::OnPageHide();
}

void WebSiteManagerNavTree::ShowPageButtons(bool show)
{
    CaptionPageButtons(show, {"New", "Modify", "Delete"});
    if (show)
        EnablePageButtons(m_pList->HasCurrentRow());
}

void WebSiteManagerNavTree::EnablePageButtons(bool enable)
{
    WebSiteManager* manager = GetManager();
    if (!manager)
        return;
    const int row = m_pList->GetCurrentRow();
    if (QPushButton* create = manager->GetPageButton(WebSiteManager::kButton1))
        create->setEnabled(true);
    // The flag alone is not enough: the row must also have asset data, and Delete asks
    // CanDeleteRow as well.
    if (QPushButton* modify = manager->GetPageButton(WebSiteManager::kButton2))
        modify->setEnabled(enable && m_pList->GetAssetData(row));
    if (QPushButton* remove = manager->GetPageButton(WebSiteManager::kButton3))
        remove->setEnabled(enable && m_pList->CanDeleteRow(row));
}
