/*
 * Reports a group and offers two ways out: a direct fix that changes its export info, or the
 * export options editor. After the editor has run, Retest checks the group again.
 */
#include "web/sitecheck/errors/WebSiteErrorBadlyOptimisedGroup.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/shapes/GroupObject.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorBadlyOptimisedGroup::WebSiteErrorBadlyOptimisedGroup(DornelDoc* document, bool active, Spread* spread, DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object)
{
}

void WebSiteErrorBadlyOptimisedGroup::GetTitle(CString& out) const
{
    out = LoadResString(6148);
}

void WebSiteErrorBadlyOptimisedGroup::GetDescription(CString& out) const
{
    out = LoadResString(6078);
}

bool WebSiteErrorBadlyOptimisedGroup::PrimaryFix(CmdTransaction& transaction, bool)
{
    // The cast also yields null for a null object, so only a real group has its tree output type
    // changed to TreeOptimise. Other objects stay untouched and the result is still true.
    if (dynamic_cast<GroupObject*>(m_pObject))
        ChangeExportInfo(transaction, *m_pObject, [](WebExportInfo& info) { info.SetTreeOutputType(WebExportInfo::TreeOptimise); });
    return true;
}

void WebSiteErrorBadlyOptimisedGroup::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandExportOptions(m_pObject, -1));
}

int WebSiteErrorBadlyOptimisedGroup::Retest()
{
    return IsBadlyOptimisedGroup(m_pObject) ? 1 : 0;
}
