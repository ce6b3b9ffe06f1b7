/*
 * Gives the document and problem list to the detector base and loads its name from string resource
 * 6137.
 */
#include "web/sitecheck/detectors/WebDetectorUsingBothTypesOfCaptcha.h"

#include "platform/common/ResourceStrings.h"

WebDetectorUsingBothTypesOfCaptcha::WebDetectorUsingBothTypesOfCaptcha(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorUsingBothTypesOfCaptcha::GetName(CString& out) const
{
    out = LoadResString(6137);
}
