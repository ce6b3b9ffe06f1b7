/*
 * Finds the site page's spread, then scans the document's pages in order for the first one on it.
 */
#include "web/export/SitePageIndex.h"

#include "document/DornelDoc.h"

int PageIndexOfSitePage(DornelDoc& document, const WebSiteDocPage* page)
{
    const Spread* spread = page ? document.FindSpreadForSitePage(page) : nullptr;
    for (int index = 0; spread && index < document.GetNumPages(); ++index)
        if (document.GetSpreadOfPage(index) == spread)
            return index;
    return -1;
}
