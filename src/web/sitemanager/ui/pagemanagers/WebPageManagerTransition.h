/*
 * Declares the manager page that shows the transition list and hands it to the base as its page
 * list.
 */
#pragma once

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerTransition.h"

class WebPageManagerTransitListCtrl;

// The pages' entry and exit transitions.
class WebPageManagerTransition : public WebBaseManagerTransition
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20664;

    WebPageManagerTransition(DornelDoc* document, CView* view, int currentSpreadIndex,
                             WebSiteManager* manager);
    ~WebPageManagerTransition() override;

    WebPageManagerListCtrl* GetPageList() const override;
    WebPageManagerTransitListCtrl* GetTransitionList() const { return m_pList; }

private:
    // Created with this page as its Qt parent, which deletes it; do not delete it here.
    WebPageManagerTransitListCtrl* m_pList;
};
