/*
 * Loads string resource 6168 for the detector's name; the constructor body is empty because the
 * base takes both arguments.
 */
#include "web/sitecheck/detectors/WebDetectorLinkToNonExistentIFrame.h"

#include "platform/common/ResourceStrings.h"

WebDetectorLinkToNonExistentIFrame::WebDetectorLinkToNonExistentIFrame(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorLinkToNonExistentIFrame::GetName(CString& out) const
{
    out = LoadResString(6168);
}
