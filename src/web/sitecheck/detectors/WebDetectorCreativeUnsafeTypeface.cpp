/*
 * Builds on the HTML typeface detector, whose constructor fills the safe face list, and replaces
 * the name with string 6139.
 */
#include "web/sitecheck/detectors/WebDetectorCreativeUnsafeTypeface.h"

#include "platform/common/ResourceStrings.h"

WebDetectorCreativeUnsafeTypeface::WebDetectorCreativeUnsafeTypeface(DornelDoc* document, ProblemList* problems) : WebDetectorHtmlUnsafeTypeface(document, problems)
{
}

void WebDetectorCreativeUnsafeTypeface::GetName(CString& out) const
{
    out = LoadResString(6139);
}
