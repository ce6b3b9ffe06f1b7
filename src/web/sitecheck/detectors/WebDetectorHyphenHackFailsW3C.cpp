/*
 * Replaces the caller's string with resource 6181 as the detector's name; the constructor merely
 * initialises the base class.
 */
#include "web/sitecheck/detectors/WebDetectorHyphenHackFailsW3C.h"

#include "platform/common/ResourceStrings.h"

WebDetectorHyphenHackFailsW3C::WebDetectorHyphenHackFailsW3C(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorHyphenHackFailsW3C::GetName(CString& out) const
{
    out = LoadResString(6181);
}
