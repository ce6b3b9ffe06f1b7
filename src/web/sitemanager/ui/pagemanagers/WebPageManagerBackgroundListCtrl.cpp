/*
 * Fills the background list with site pages and decides for each whether it may have a background
 * of its own. That depends on HasMasterPage, which asks first for the choice pending in the dialog
 * and then looks in the document.
 */
#include "web/sitemanager/ui/pagemanagers/WebPageManagerBackgroundListCtrl.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"

void WebPageManagerBackgroundListCtrl::AddPageRow(int row, const CString& name, int image, int level,
                                                  WebSiteDocPage* node)
{
    Spread* spread = GetDocument() ? GetDocument()->FindSpreadForSitePage(node) : nullptr;
    AddRecord(row, name, image, level, SpreadKey(spread));
    const WebPageProperties* page = node ? node->GetPageProperties() : nullptr;
    const WebBackgroundInfo* background = page ? page->GetBackgroundInfo() : nullptr;
    // Must follow AddRecord: HasMasterPage reads the row's data and key, and would answer false
    // for a row without them.
    LoadBackground(row, background ? *background : WebBackgroundInfo(), !HasMasterPage(row));
}

bool WebPageManagerBackgroundListCtrl::HasMasterPage(int row) const
{
    // Asked while the list fills too, before the blank rows are there.
    if (!GetBackgroundData(row))
        return false;
    const int key = GetRowKey(row);
    // The General page's choice not yet applied counts.
    const int chosen = m_ChosenMaster ? m_ChosenMaster(key) : -1;
    // A choice of 0 means no master page and 2 means there is one; -1 falls through to the master
    // page the document has now.
    if (chosen >= 0)
        return chosen > 0;
    return WebPageManagerGeneralListCtrl::FirstLayerMaster(FindSpreadByKey(key)) != nullptr;
}

void WebPageManagerBackgroundListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Background"), true);
}
