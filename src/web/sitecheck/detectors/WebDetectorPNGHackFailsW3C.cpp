/*
 * Hands its arguments to the detector base and takes its name through FullScanName, not a plain
 * LoadResString.
 */
#include "web/sitecheck/detectors/WebDetectorPNGHackFailsW3C.h"

#include "platform/common/ResourceStrings.h"

WebDetectorPNGHackFailsW3C::WebDetectorPNGHackFailsW3C(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorPNGHackFailsW3C::GetName(CString& out) const
{
    out = FullScanName(6183);
}
