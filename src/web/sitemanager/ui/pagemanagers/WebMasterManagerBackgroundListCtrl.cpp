/*
 * Fills the background list with one row for each master page it is handed and names the undo
 * step; the rest comes from the base list.
 */
#include "web/sitemanager/ui/pagemanagers/WebMasterManagerBackgroundListCtrl.h"

#include "commands/CmdTransaction.h"
#include "model/Spread.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"

void WebMasterManagerBackgroundListCtrl::AddMasterPageRow(int row, const CString& name, int image,
                                                          Spread* masterSpread)
{
    AddRecord(row, name, image, 0, SpreadKey(masterSpread));
    const WebPageProperties* page = masterSpread ? masterSpread->GetPageProperties() : nullptr;
    const WebBackgroundInfo* background = page ? page->GetBackgroundInfo() : nullptr;
    // The record has to exist first, as the background is loaded into the row by number. A master
    // page without properties or background shows a default WebBackgroundInfo.
    LoadBackground(row, background ? *background : WebBackgroundInfo(), true);
}

void WebMasterManagerBackgroundListCtrl::BeginApply(CmdTransaction& transaction)
{
    transaction.SetDescription(CString(u"Set Site Manager - Master Page Background"), true);
}
