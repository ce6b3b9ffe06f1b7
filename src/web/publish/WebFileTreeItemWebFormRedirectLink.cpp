/*
 * Row for the target of a form's redirect. It uses the form's redirect link, not the general
 * hyperlink of a drawing object, and takes its description and edit target from the same form.
 */
#include "web/publish/WebFileTreeItemWebFormRedirectLink.h"

#include "model/Hyperlink.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "web/forms/WebFormObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemWebFormRedirectLink, WebFileTreeItemHyperlink)

WebFileTreeItemWebFormRedirectLink::WebFileTreeItemWebFormRedirectLink(DornelDoc* document, WebFormObject* form)
    : WebFileTreeItemHyperlink(document), m_pForm(form)
{
    SetEditAction(new WebEditCommandDrawObject(form));
}

Hyperlink* WebFileTreeItemWebFormRedirectLink::GetHyperlink() const
{
    // Null without a form.
    return m_pForm ? m_pForm->GetRedirectLink() : nullptr;
}

CString WebFileTreeItemWebFormRedirectLink::GetDescription() const
{
    return DescriptionOf(IdsDescription, m_pForm ? m_pForm->GetDescription() : CString());
}
