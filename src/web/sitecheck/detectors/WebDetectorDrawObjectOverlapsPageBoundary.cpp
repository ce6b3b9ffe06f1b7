/*
 * Writes string resource 6174 into the caller's string as the detector's name; document and
 * problem list go to the base class.
 */
#include "web/sitecheck/detectors/WebDetectorDrawObjectOverlapsPageBoundary.h"

#include "platform/common/ResourceStrings.h"

WebDetectorDrawObjectOverlapsPageBoundary::WebDetectorDrawObjectOverlapsPageBoundary(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorDrawObjectOverlapsPageBoundary::GetName(CString& out) const
{
    out = LoadResString(6174);
}
