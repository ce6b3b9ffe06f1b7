/*
 * Moves a form's hidden values into an editable list of names and values, and from that list into
 * an edit command; the form itself is only read here.
 */
#include "web/forms/ui/WebFormHiddenDlg.h"

#include "platform/common/ResourceStrings.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"

WebFormHiddenDlg::WebFormHiddenDlg() : NameValueListDlg<CPropertyPage>(IDD)
{
    setObjectName(QStringLiteral("WebFormHiddenDlg"));
    SetItemCaption(LoadResString(IDS_ITEM_CAPTION));
}

void WebFormHiddenDlg::LoadFromForm(const WebFormObject& form)
{
    GetList().Assign(form.GetHiddenValues());
}

void WebFormHiddenDlg::ApplyToCommand(EditWebFormCmd& command) const
{
    command.SetHiddenValues(GetList());
}
