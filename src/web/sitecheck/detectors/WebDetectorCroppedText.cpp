/*
 * Supplies string 6130 as the name and leaves all set-up to the base detector's constructor.
 */
#include "web/sitecheck/detectors/WebDetectorCroppedText.h"

#include "platform/common/ResourceStrings.h"

WebDetectorCroppedText::WebDetectorCroppedText(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorCroppedText::GetName(CString& out) const
{
    out = LoadResString(6130);
}
