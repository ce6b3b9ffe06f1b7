/*
 * Reports a control whose name is repeated in its form, working from the control and form handed
 * over at construction. The texts look up the control's name each time they are asked for, and the
 * fix and the retest both work on that same pair.
 */
#include "web/sitecheck/errors/WebSiteErrorFormRepeatedName.h"

#include "commands/CmdTransaction.h"
#include "model/DrawObject.h"
#include "model/webinfo/WebEditCommandFormWizard.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorFixes.h"

WebSiteErrorFormRepeatedName::WebSiteErrorFormRepeatedName(DornelDoc* document, bool active, Spread* spread, DrawObject* control, WebFormObject* form)
    : WebSiteDrawObjectError(document, active, spread, control), m_pForm(form)
{
}

void WebSiteErrorFormRepeatedName::GetTitle(CString& out) const
{
    out.Format(LoadResString(6131), ControlName(m_pObject));
}

void WebSiteErrorFormRepeatedName::GetDescription(CString& out) const
{
    out.Format(LoadResString(6076), ControlName(m_pObject));
}

bool WebSiteErrorFormRepeatedName::PrimaryFix(CmdTransaction& transaction, bool)
{
    RenameRepeatedControl(transaction, m_pObject, m_pForm);
    return true;
}

void WebSiteErrorFormRepeatedName::CreateEditCommand()
{
    // The editor opens on the whole form, not on the one control.
    SetEditCommand(new WebEditCommandFormWizard(m_pForm));
}

int WebSiteErrorFormRepeatedName::Retest()
{
    // 1 means the name is still repeated, 0 that it no longer is.
    return IsFormNameRepeated(m_pObject, m_pForm) ? 1 : 0;
}
