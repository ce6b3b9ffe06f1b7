/*
 * Delivers the detector's name from string resource 6172 through the out parameter, discarding
 * what the string held before.
 */
#include "web/sitecheck/detectors/WebDetectorNonPrintingHyperlink.h"

#include "platform/common/ResourceStrings.h"

WebDetectorNonPrintingHyperlink::WebDetectorNonPrintingHyperlink(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorNonPrintingHyperlink::GetName(CString& out) const
{
    out = LoadResString(6172);
}
