/*
 * Returns the detector's name through the out parameter, read from string 6129, and constructs
 * only the base part.
 */
#include "web/sitecheck/detectors/WebDetectorFormButtonWithoutForm.h"

#include "platform/common/ResourceStrings.h"

WebDetectorFormButtonWithoutForm::WebDetectorFormButtonWithoutForm(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorFormButtonWithoutForm::GetName(CString& out) const
{
    out = LoadResString(6129);
}
