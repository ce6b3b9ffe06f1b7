/*
 * Forwards loading and the start of applying to the list that the derived page supplies, with
 * ListsMasterPages choosing between the site's pages and its master pages.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

WebToolsListCtrl* WebPageManagerListCtrlPage::GetList() const
{
    return GetPageList();
}

void WebPageManagerListCtrlPage::LoadList(bool first)
{
    WebPageManagerListCtrl* list = GetPageList();
    if (ListsMasterPages())
        list->LoadMasterPages(GetDocument(), GetCurrentSpreadIndex(), GetView(), first);
    else
        list->LoadPages(GetDocument(), GetCurrentSpreadIndex(), GetView(), first);
}

void WebPageManagerListCtrlPage::BeginApply(CmdTransaction& transaction)
{
    GetPageList()->BeginApply(transaction);
}
