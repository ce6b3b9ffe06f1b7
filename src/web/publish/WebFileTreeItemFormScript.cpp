/*
 * Builds a row for a form's script out of the form's script resource pair, whose output file gives
 * the row its published name. The form pointer is kept for the description. A null form gives a
 * row with no file and so an empty name.
 */
#include "web/publish/WebFileTreeItemFormScript.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"
#include "web/forms/WebFormObject.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemFormScript, WebFileTreeItemNamedResource)

WebFileTreeItemFormScript::WebFileTreeItemFormScript(DornelDoc* document, WebFormObject* form)
    : WebFileTreeItemNamedResource(document, form ? &form->GetScriptResourcePair().GetOutputFile() : nullptr,
                                   form ? form->GetScriptResource() : nullptr),
      m_pForm(form)
{
    SetEditAction(new WebEditCommandDrawObject(form));
}

CString WebFileTreeItemFormScript::GetDescription() const
{
    return DescriptionOf(IdsDescription, m_pForm ? m_pForm->GetDescription() : CString());
}

void WebFileTreeItemFormScript::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    list = LoadResString(IdsScriptExtensions);
    const QString name = GetName().ToQString();
    // Takes what follows the last dot of the published name: "send.form.php" gives "php", and a
    // name without a dot gives an empty default.
    const qsizetype dot = name.lastIndexOf(u'.');
    defaultExtension = dot >= 0 ? CString(name.mid(dot + 1)) : CString();
}
