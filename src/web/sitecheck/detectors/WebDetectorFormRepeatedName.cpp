/*
 * Reads the detector's name from string resource 6056 whenever asked, since no copy is kept here.
 */
#include "web/sitecheck/detectors/WebDetectorFormRepeatedName.h"

#include "platform/common/ResourceStrings.h"

WebDetectorFormRepeatedName::WebDetectorFormRepeatedName(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorFormRepeatedName::GetName(CString& out) const
{
    out = LoadResString(6056);
}
