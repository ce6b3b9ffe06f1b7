/*
 * Sets up the background page for master pages by giving the shared base its template id and a
 * list that adds rows for master pages only.
 */
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerBackground.h"

#include "web/sitemanager/ui/pagemanagers/WebMasterManagerBackgroundListCtrl.h"

WebMasterManagerBackground::WebMasterManagerBackground(DornelDoc* document, CView* view, int currentSpreadIndex,
                                                       WebSiteManager* manager)
    : WebBaseManagerBackground(document, view, currentSpreadIndex, kTemplateId, manager,
                               new WebMasterManagerBackgroundListCtrl, QString())
{
}
