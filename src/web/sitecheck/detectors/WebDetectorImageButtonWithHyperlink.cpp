/*
 * Sets the caller's string to resource 6151 as this detector's name, after a constructor that only
 * sets up the base.
 */
#include "web/sitecheck/detectors/WebDetectorImageButtonWithHyperlink.h"

#include "platform/common/ResourceStrings.h"

WebDetectorImageButtonWithHyperlink::WebDetectorImageButtonWithHyperlink(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorImageButtonWithHyperlink::GetName(CString& out) const
{
    out = LoadResString(6151);
}
