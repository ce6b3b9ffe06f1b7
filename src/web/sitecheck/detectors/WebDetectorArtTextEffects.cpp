/*
 * Forwards construction to the base detector and loads string 6128 afresh each time the name is
 * asked.
 */
#include "web/sitecheck/detectors/WebDetectorArtTextEffects.h"

#include "platform/common/ResourceStrings.h"

WebDetectorArtTextEffects::WebDetectorArtTextEffects(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorArtTextEffects::GetName(CString& out) const
{
    out = LoadResString(6128);
}
