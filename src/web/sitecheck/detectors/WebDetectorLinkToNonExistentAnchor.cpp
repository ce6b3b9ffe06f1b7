/*
 * Hands back string resource 6187 as the detector's name and relies on the base constructor for
 * all set-up.
 */
#include "web/sitecheck/detectors/WebDetectorLinkToNonExistentAnchor.h"

#include "platform/common/ResourceStrings.h"

WebDetectorLinkToNonExistentAnchor::WebDetectorLinkToNonExistentAnchor(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorLinkToNonExistentAnchor::GetName(CString& out) const
{
    out = LoadResString(6187);
}
