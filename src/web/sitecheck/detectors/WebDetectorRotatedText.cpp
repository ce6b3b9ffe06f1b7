/*
 * Forwards construction to the detector base and fetches its name from string resource 6134 when
 * asked.
 */
#include "web/sitecheck/detectors/WebDetectorRotatedText.h"

#include "platform/common/ResourceStrings.h"

WebDetectorRotatedText::WebDetectorRotatedText(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorRotatedText::GetName(CString& out) const
{
    out = LoadResString(6134);
}
