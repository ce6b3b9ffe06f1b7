/*
 * Serves string resource 6166 as the detector's name, loaded at each call, with construction left
 * entirely to the base class.
 */
#include "web/sitecheck/detectors/WebDetectorMultipleConfTargetEmails.h"

#include "platform/common/ResourceStrings.h"

WebDetectorMultipleConfTargetEmails::WebDetectorMultipleConfTargetEmails(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorMultipleConfTargetEmails::GetName(CString& out) const
{
    out = LoadResString(6166);
}
