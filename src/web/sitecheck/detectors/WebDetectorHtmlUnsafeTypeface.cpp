#include "web/sitecheck/detectors/WebDetectorHtmlUnsafeTypeface.h"

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"

WebDetectorHtmlUnsafeTypeface::WebDetectorHtmlUnsafeTypeface(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
    // Rebuilt from the installed fonts for every check; symbol faces are
    // published as pictures, so they count as safe.
    m_SafeFaces = GetWebUsableFonts();
}

void WebDetectorHtmlUnsafeTypeface::GetName(CString& out) const
{
    out = LoadResString(6156);
}
