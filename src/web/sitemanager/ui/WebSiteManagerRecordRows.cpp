/*
 * Narrows a list to a page, looking up a master only when that page is no master itself and the
 * document has an index for it.
 */
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"

void SitePageFilter::Narrow(Spread* filter, DornelDoc* document)
{
    page = filter;
    master = nullptr;
    if (filter && document && !filter->IsMasterSpread() && document->GetSpreadIndex(filter, false) >= 0)
        master = WebPageManagerGeneralListCtrl::FirstLayerMaster(filter);
}
