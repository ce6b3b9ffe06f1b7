/*
 * Obtains the name by giving string id 6159 to FullScanName, where most detectors load their
 * string directly.
 */
#include "web/sitecheck/detectors/WebDetectorInvalidExternalLink.h"

#include "platform/common/ResourceStrings.h"

WebDetectorInvalidExternalLink::WebDetectorInvalidExternalLink(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorInvalidExternalLink::GetName(CString& out) const
{
    out = FullScanName(6159);
}
