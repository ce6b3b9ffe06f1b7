/*
 * Fetches the name from string resource 6143 and passes both constructor arguments straight on to
 * the base detector.
 */
#include "web/sitecheck/detectors/WebDetectorDirtyVorelWebResource.h"

#include "platform/common/ResourceStrings.h"

WebDetectorDirtyVorelWebResource::WebDetectorDirtyVorelWebResource(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorDirtyVorelWebResource::GetName(CString& out) const
{
    out = LoadResString(6143);
}
