/*
 * Builds the detector on its WebSiteErrorDetector base and loads its name from string resource
 * 6133 on each call.
 */
#include "web/sitecheck/detectors/WebDetectorOverlappedText.h"

#include "platform/common/ResourceStrings.h"

WebDetectorOverlappedText::WebDetectorOverlappedText(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorOverlappedText::GetName(CString& out) const
{
    out = LoadResString(6133);
}
