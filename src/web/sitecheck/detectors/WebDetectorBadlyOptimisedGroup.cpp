/*
 * Gives the detector its name, string resource 6148, and hands document and problem list to the
 * base class.
 */
#include "web/sitecheck/detectors/WebDetectorBadlyOptimisedGroup.h"

#include "platform/common/ResourceStrings.h"

WebDetectorBadlyOptimisedGroup::WebDetectorBadlyOptimisedGroup(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorBadlyOptimisedGroup::GetName(CString& out) const
{
    out = LoadResString(6148);
}
