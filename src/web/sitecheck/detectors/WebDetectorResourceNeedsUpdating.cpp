/*
 * Passes the document and problem list to the detector base and reads its name from string
 * resource 6154.
 */
#include "web/sitecheck/detectors/WebDetectorResourceNeedsUpdating.h"

#include "platform/common/ResourceStrings.h"

WebDetectorResourceNeedsUpdating::WebDetectorResourceNeedsUpdating(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorResourceNeedsUpdating::GetName(CString& out) const
{
    out = LoadResString(6154);
}
