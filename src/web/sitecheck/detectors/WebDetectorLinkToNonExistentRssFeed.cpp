/*
 * Overwrites the caller's string with resource 6169, the detector's name, and passes the document
 * and problem list to the base.
 */
#include "web/sitecheck/detectors/WebDetectorLinkToNonExistentRssFeed.h"

#include "platform/common/ResourceStrings.h"

WebDetectorLinkToNonExistentRssFeed::WebDetectorLinkToNonExistentRssFeed(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorLinkToNonExistentRssFeed::GetName(CString& out) const
{
    out = LoadResString(6169);
}
