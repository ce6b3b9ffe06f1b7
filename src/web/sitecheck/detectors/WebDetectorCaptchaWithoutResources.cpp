/*
 * Loads the detector's name from string resource 6138 on each call; the constructor adds no state
 * of its own.
 */
#include "web/sitecheck/detectors/WebDetectorCaptchaWithoutResources.h"

#include "platform/common/ResourceStrings.h"

WebDetectorCaptchaWithoutResources::WebDetectorCaptchaWithoutResources(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorCaptchaWithoutResources::GetName(CString& out) const
{
    out = LoadResString(6138);
}
