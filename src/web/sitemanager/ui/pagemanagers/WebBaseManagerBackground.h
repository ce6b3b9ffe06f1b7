/*
 * Declares the page that hosts a background list given to it by its creator. The page keeps a
 * plain pointer and becomes the list's parent, so the list lives as long as the page and must not
 * be null.
 */
#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

class WebBaseManagerBackgroundListCtrl;

// A background page: the list of the pages' or master pages' backgrounds.
class WebBaseManagerBackground : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    WebBaseManagerBackground(DornelDoc* document, CView* view, int currentSpreadIndex, UINT templateId,
                             WebSiteManager* manager, WebBaseManagerBackgroundListCtrl* list, const QString& note);
    ~WebBaseManagerBackground() override;

    WebPageManagerListCtrl* GetPageList() const override;
    WebBaseManagerBackgroundListCtrl* GetBackgroundList() const { return m_pList; }
    void ShowHelp() override {}

private:
    WebBaseManagerBackgroundListCtrl* m_pList;
};
