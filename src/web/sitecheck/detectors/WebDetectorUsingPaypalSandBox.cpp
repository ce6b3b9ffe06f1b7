/*
 * Passes its constructor arguments on to the detector base and loads its name from string resource
 * 6135.
 */
#include "web/sitecheck/detectors/WebDetectorUsingPaypalSandBox.h"

#include "platform/common/ResourceStrings.h"

WebDetectorUsingPaypalSandBox::WebDetectorUsingPaypalSandBox(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorUsingPaypalSandBox::GetName(CString& out) const
{
    out = LoadResString(6135);
}
