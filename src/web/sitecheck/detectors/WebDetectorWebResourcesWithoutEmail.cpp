/*
 * Relies on the detector base for construction and replaces the caller's string with resource 6179
 * as its name.
 */
#include "web/sitecheck/detectors/WebDetectorWebResourcesWithoutEmail.h"

#include "platform/common/ResourceStrings.h"

WebDetectorWebResourcesWithoutEmail::WebDetectorWebResourcesWithoutEmail(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorWebResourcesWithoutEmail::GetName(CString& out) const
{
    out = LoadResString(6179);
}
