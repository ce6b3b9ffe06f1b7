/*
 * Answers the generic page's calls for a list and a load through the derived page's GetSiteList.
 */
#include "web/sitemanager/ui/WebSiteManagerListCtrlPage.h"

#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"

WebToolsListCtrl* WebSiteManagerListCtrlPage::GetList() const
{
    return GetSiteList();
}

void WebSiteManagerListCtrlPage::LoadList(bool first)
{
    GetSiteList()->InitForDocument(GetDocument(), GetView(), first);
}
