/*
 * Looks up string resource 6170 for the detector's name on every call, and forwards the
 * constructor's arguments to the base.
 */
#include "web/sitecheck/detectors/WebDetectorIconForNonExistentRssFeed.h"

#include "platform/common/ResourceStrings.h"

WebDetectorIconForNonExistentRssFeed::WebDetectorIconForNonExistentRssFeed(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorIconForNonExistentRssFeed::GetName(CString& out) const
{
    out = LoadResString(6170);
}
