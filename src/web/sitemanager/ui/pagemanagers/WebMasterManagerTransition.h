/*
 * Declares the transition page for master pages, which owns its list as a child widget and offers
 * it both as the base type and as its own type.
 */
#pragma once

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerTransition.h"

class WebMasterManagerTransitListCtrl;

// The master pages' entry and exit transitions.
class WebMasterManagerTransition : public WebBaseManagerTransition
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20595;

    WebMasterManagerTransition(DornelDoc* document, CView* view, int currentSpreadIndex,
                               WebSiteManager* manager);
    ~WebMasterManagerTransition() override;

    // Defined in the source file, since converting to the base pointer needs the full list class.
    WebPageManagerListCtrl* GetPageList() const override;
    WebMasterManagerTransitListCtrl* GetTransitionList() const { return m_pList; }
    bool ListsMasterPages() const override { return true; }

private:
    WebMasterManagerTransitListCtrl* m_pList;
};
