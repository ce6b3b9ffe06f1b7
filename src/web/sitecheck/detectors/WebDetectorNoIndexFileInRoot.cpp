/*
 * Fills the index file name of the detector's document into string 6171, so the name depends on
 * the document being checked.
 */
#include "web/sitecheck/detectors/WebDetectorNoIndexFileInRoot.h"

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebDetectorNoIndexFileInRoot::WebDetectorNoIndexFileInRoot(DornelDoc* document, ProblemList* problems) : WebSiteErrorDetector(document, problems)
{
}

void WebDetectorNoIndexFileInRoot::GetName(CString& out) const
{
    out.Format(LoadResString(6171), IndexFileName(m_pDocument));
}
