/*
 * Copies string resource 6160 into the out parameter as the name; document and problem list pass
 * to the base.
 */
#include "web/sitecheck/detectors/WebDetectorLargeJpegExportedAsPNG.h"

#include "platform/common/ResourceStrings.h"

WebDetectorLargeJpegExportedAsPNG::WebDetectorLargeJpegExportedAsPNG(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorLargeJpegExportedAsPNG::GetName(CString& out) const
{
    out = LoadResString(6160);
}
