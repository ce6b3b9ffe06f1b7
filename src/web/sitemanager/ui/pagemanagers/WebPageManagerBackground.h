#pragma once

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerBackground.h"

class WebPageManagerBackgroundListCtrl;

// The pages' backgrounds, with the note on pages that have a master page.
class WebPageManagerBackground : public WebBaseManagerBackground
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20656;

    WebPageManagerBackground(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);

    WebPageManagerBackgroundListCtrl* GetPageBackgroundList() const;
};
