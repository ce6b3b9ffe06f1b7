/*
 * Covers an object whose registration is left to the user: there is no automatic fix, only an edit
 * action that opens on the document and the object. Retest then asks whether the object still
 * needs registration.
 */
#include "web/sitecheck/errors/WebSiteErrorDirtyVorelWebResource.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandVorelWebResources.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorDirtyVorelWebResource::WebSiteErrorDirtyVorelWebResource(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorDirtyVorelWebResource::GetTitle(CString& out) const
{
    out = LoadResString(6143);
}

void WebSiteErrorDirtyVorelWebResource::GetDescription(CString& out) const
{
    out = LoadResString(6071);
}

void WebSiteErrorDirtyVorelWebResource::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandVorelWebResources(m_pDocument, m_pObject));
}

int WebSiteErrorDirtyVorelWebResource::Retest()
{
    // A false answer gives 0, which makes Edit mark the problem fixed.
    return NeedsWebServiceRegistration(m_pObject) ? 1 : 0;
}
