/*
 * Builds the name by formatting string 6157 with the document's index file name, so the name is
 * worked out anew on each call.
 */
#include "web/sitecheck/detectors/WebDetectorIndexFileIsNotHomepage.h"

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebDetectorIndexFileIsNotHomepage::WebDetectorIndexFileIsNotHomepage(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorIndexFileIsNotHomepage::GetName(CString& out) const
{
    out.Format(LoadResString(6157), IndexFileName(m_pDocument));
}
