/*
 * Passes each row that the resource walk produces straight to the list it was built with, which
 * must outlive this visitor.
 */
#include "web/sitemanager/ui/WebResourceVisitorManager.h"

#include "web/sitemanager/ui/WebSiteManagerResourceListCtrl.h"

WebResourceVisitorManager::WebResourceVisitorManager(WebSiteManagerResourceListCtrl& list,
                                                     DornelDoc* document)
    : WebResourceVisitor(document), m_List(list)
{
}

void WebResourceVisitorManager::AddRow(WebResourceListItem* row)
{
    m_List.AddItem(row);
}
