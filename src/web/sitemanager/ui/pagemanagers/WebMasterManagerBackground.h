/*
 * Declares the background page whose rows are master pages; the shared base does the work, and
 * ListsMasterPages marks which kind of row it wants.
 */
#pragma once

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerBackground.h"

// The master pages' backgrounds.
class WebMasterManagerBackground : public WebBaseManagerBackground
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20593;

    WebMasterManagerBackground(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);

    bool ListsMasterPages() const override { return true; }
};
