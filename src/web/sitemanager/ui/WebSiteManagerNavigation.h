#pragma once

#include "web/sitemanager/ui/WebSiteManagerPage.h"

// The Navigation group page: no controls of its own, the bar, tree and
// style pages stand under it in the tree.
class WebSiteManagerNavigation : public WebSiteManagerPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20711;

    WebSiteManagerNavigation(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager)
        : WebSiteManagerPage(document, view, currentSpreadIndex, kTemplateId, manager)
    {
    }

    // "Display", "Modify" and "Delete", which do nothing here.
    void ShowPageButtons(bool show) override { CaptionPageButtons(show, {"Display", "Modify", "Delete"}); }
    void ShowHelp() override {}
};
