/*
 * Names the clashing HTML ID in its texts, and either gives the object a unique one or opens an
 * editor for it. Retest looks for the ID elsewhere in the document after an edit.
 */
#include "web/sitecheck/errors/WebSiteErrorDuplicatedHtmlId.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandHtmlId.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorDuplicatedHtmlId::WebSiteErrorDuplicatedHtmlId(DornelDoc* document, bool active, Spread* spread, DrawObject* object, bool shared)
    : WebSiteDrawObjectError(document, active, spread, object), m_bShared(shared)
{
}

void WebSiteErrorDuplicatedHtmlId::GetTitle(CString& out) const
{
    // The ID is read at each call, so the title follows a later change; a null object gives an
    // empty ID.
    out.Format(LoadResString(6144), m_pObject ? m_pObject->GetObjectID() : CString());
}

void WebSiteErrorDuplicatedHtmlId::GetDescription(CString& out) const
{
    // A shared problem uses text 6073, any other 6072.
    out.Format(LoadResString(m_bShared ? 6073 : 6072), m_pObject ? m_pObject->GetObjectID() : CString());
}

bool WebSiteErrorDuplicatedHtmlId::PrimaryFix(CmdTransaction& transaction, bool)
{
    GiveUniqueHtmlId(transaction, m_pDocument, m_pObject);
    return true;
}

void WebSiteErrorDuplicatedHtmlId::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandHtmlId(m_pObject));
}

int WebSiteErrorDuplicatedHtmlId::Retest()
{
    return IsHtmlIdUsedElsewhere(m_pObject, m_pDocument) ? 1 : 0;
}
