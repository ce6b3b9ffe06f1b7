#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

// A transition page: the two notes on transitions over its list.
class WebBaseManagerTransition : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    using WebPageManagerListCtrlPage::WebPageManagerListCtrlPage;

    void ShowHelp() override {}

protected:
    void PlaceTransitionList(WebToolsListCtrl* list);
};
