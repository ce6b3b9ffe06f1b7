/*
 * Gets the detector's name from string resource 6132 and adds nothing to the base class's
 * construction.
 */
#include "web/sitecheck/detectors/WebDetectorNoSubmitButton.h"

#include "platform/common/ResourceStrings.h"

WebDetectorNoSubmitButton::WebDetectorNoSubmitButton(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorNoSubmitButton::GetName(CString& out) const
{
    out = LoadResString(6132);
}
