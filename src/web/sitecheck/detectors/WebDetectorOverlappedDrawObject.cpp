/*
 * Reads string resource 6177 as the detector's name and forwards the document and problem list to
 * the base.
 */
#include "web/sitecheck/detectors/WebDetectorOverlappedDrawObject.h"

#include "platform/common/ResourceStrings.h"

WebDetectorOverlappedDrawObject::WebDetectorOverlappedDrawObject(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorOverlappedDrawObject::GetName(CString& out) const
{
    out = LoadResString(6177);
}
