#pragma once

#include "web/sitemanager/WebResourceVisitor.h"

class WebSiteManagerResourceListCtrl;

// The walk the resource list runs: every row it makes becomes a row of
// the list.
class WebResourceVisitorManager : public WebResourceVisitor
{
public:
    WebResourceVisitorManager(WebSiteManagerResourceListCtrl& list, DornelDoc* document);

    void AddRow(WebResourceListItem* row) override;

private:
    WebSiteManagerResourceListCtrl& m_List;
};
