/*
 * Names the detector from string resource 6186; construction does nothing beyond setting up the
 * base class.
 */
#include "web/sitecheck/detectors/WebDetectorDuplicatedHtmlId.h"

#include "platform/common/ResourceStrings.h"

WebDetectorDuplicatedHtmlId::WebDetectorDuplicatedHtmlId(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorDuplicatedHtmlId::GetName(CString& out) const
{
    out = LoadResString(6186);
}
