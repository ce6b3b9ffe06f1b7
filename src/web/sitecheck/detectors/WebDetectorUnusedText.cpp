/*
 * Sets up the detector through its base and loads its name from string resource 6136 when asked.
 */
#include "web/sitecheck/detectors/WebDetectorUnusedText.h"

#include "platform/common/ResourceStrings.h"

WebDetectorUnusedText::WebDetectorUnusedText(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorUnusedText::GetName(CString& out) const
{
    out = LoadResString(6136);
}
