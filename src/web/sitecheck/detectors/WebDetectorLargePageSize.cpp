/*
 * Takes the name from FullScanName with string id 6161; the page list starts empty after
 * construction.
 */
#include "web/sitecheck/detectors/WebDetectorLargePageSize.h"

#include "platform/common/ResourceStrings.h"

WebDetectorLargePageSize::WebDetectorLargePageSize(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorLargePageSize::GetName(CString& out) const
{
    out = FullScanName(6161);
}
