/*
 * Connects the Sound list to its page and lets a cancelled apply stop the user from leaving it.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSound.h"

#include "web/sitemanager/ui/pagemanagers/WebPageManagerSoundListCtrl.h"

WebPageManagerSound::WebPageManagerSound(DornelDoc* document, CView* view, int currentSpreadIndex,
                                         WebSiteManager* manager)
    : WebPageManagerListCtrlPage(document, view, currentSpreadIndex, kTemplateId, manager),
      m_pList(new WebPageManagerSoundListCtrl(this))
{
    PlaceList(m_pList);
}

WebPageManagerSound::~WebPageManagerSound()
{
    StoreColumnWidths(WebPageManagerSoundListCtrl::ColumnWidths());
}

WebPageManagerListCtrl* WebPageManagerSound::GetPageList() const
{
    return m_pList;
}

BOOL WebPageManagerSound::OnPageHide()
{
    const BOOL hidden = WebPageManagerListCtrlPage::OnPageHide();
    // Read after the base class has handled the hide. A cancel overrides its answer: the buttons
    // are shown again and FALSE keeps this page open.
    if (m_pList->WasApplyCancelled()) {
        ShowPageButtons(true);
        return FALSE;
    }
    return hidden;
}
