/*
 * Constructs the detector through its base and overwrites the caller's string with resource 6155
 * when asked for its name.
 */
#include "web/sitecheck/detectors/WebDetectorWebFormLabelAndImageButton.h"

#include "platform/common/ResourceStrings.h"

WebDetectorWebFormLabelAndImageButton::WebDetectorWebFormLabelAndImageButton(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorWebFormLabelAndImageButton::GetName(CString& out) const
{
    out = LoadResString(6155);
}
