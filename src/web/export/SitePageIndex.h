#pragma once

class DornelDoc;
class WebSiteDocPage;

// The page index of a site page's spread; -1 for none.
int PageIndexOfSitePage(DornelDoc& document, const WebSiteDocPage* page);
