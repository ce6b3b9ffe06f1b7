/*
 * Reports a large JPEG that is set to go out as PNG and fixes it by changing the export format,
 * not the picture. The edit command opens the image export settings for the same object, and the
 * retest repeats the check on document and object.
 */
#include "web/sitecheck/errors/WebSiteErrorLargeJpegExportedAsPNG.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandImageExportInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorLargeJpegExportedAsPNG::WebSiteErrorLargeJpegExportedAsPNG(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorLargeJpegExportedAsPNG::GetTitle(CString& out) const
{
    out = LoadResString(6160);
}

void WebSiteErrorLargeJpegExportedAsPNG::GetDescription(CString& out) const
{
    out = LoadResString(6088);
}

bool WebSiteErrorLargeJpegExportedAsPNG::PrimaryFix(CmdTransaction& transaction, bool)
{
    // ChangeExportInfo takes a reference, so a null object must be caught here; the result is true
    // even then.
    if (m_pObject)
        ChangeExportInfo(transaction, *m_pObject, [](WebExportInfo& info) { info.SetWebPicType(WebExportInfo::PicJpg); });
    return true;
}

void WebSiteErrorLargeJpegExportedAsPNG::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandImageExportInfo(m_pDocument, m_pObject));
}

int WebSiteErrorLargeJpegExportedAsPNG::Retest()
{
    return IsLargeJpegExportedAsPng(m_pDocument, m_pObject) ? 1 : 0;
}
