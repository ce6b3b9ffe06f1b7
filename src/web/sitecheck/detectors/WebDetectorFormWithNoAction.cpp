/*
 * Provides the name held in string resource 6147 and gives the base detector its document and
 * list.
 */
#include "web/sitecheck/detectors/WebDetectorFormWithNoAction.h"

#include "platform/common/ResourceStrings.h"

WebDetectorFormWithNoAction::WebDetectorFormWithNoAction(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorFormWithNoAction::GetName(CString& out) const
{
    out = LoadResString(6147);
}
