/*
 * Leaves construction to the detector base and supplies its name from string resource 6188 on
 * demand.
 */
#include "web/sitecheck/detectors/WebDetectorUnreachablePage.h"

#include "platform/common/ResourceStrings.h"

WebDetectorUnreachablePage::WebDetectorUnreachablePage(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorUnreachablePage::GetName(CString& out) const
{
    out = LoadResString(6188);
}
