/*
 * Sets up the background page for site pages and links its list to the master page choices held by
 * the manager.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerBackground.h"

#include "web/sitemanager/ui/pagemanagers/WebPageManagerBackgroundListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"

WebPageManagerBackground::WebPageManagerBackground(DornelDoc* document, CView* view, int currentSpreadIndex,
                                                   WebSiteManager* manager)
    : WebBaseManagerBackground(
          document, view, currentSpreadIndex, kTemplateId, manager, new WebPageManagerBackgroundListCtrl,
          QStringLiteral("To set a custom background, first set the Master Page to \"(none)\" on the General tab. "
                         "You can override the Color Scheme Designer background via the Master Page Manager."))
{
    // The list keeps this callback and with it the bare manager pointer, so the manager must
    // outlive its use. Without a manager the list goes by the document alone.
    if (manager)
        GetPageBackgroundList()->SetChosenMaster([manager](int key) { return manager->GetChosenMasterIndex(key); });
}

WebPageManagerBackgroundListCtrl* WebPageManagerBackground::GetPageBackgroundList() const
{
    // The cast holds because the constructor creates the list as this type.
    return static_cast<WebPageManagerBackgroundListCtrl*>(GetBackgroundList());
}
