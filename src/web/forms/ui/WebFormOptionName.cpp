/*
 * Ties an option control's name to the hidden value that holds the option's text: Load reads that
 * value, and BuildHiddenValueCmd prepares a command to replace it, leaving it to the caller to
 * run.
 */
#include "web/forms/ui/WebFormOptionName.h"

#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"

namespace {

CString HiddenName(int number)
{
    return CString(QStringLiteral("on%1").arg(number));
}

} // namespace

void WebFormOptionName::Load(const WebFormObject* form, const CString& controlName)
{
    // The const is cast away because the command built later needs a form it can change.
    m_pForm = const_cast<WebFormObject*>(form);
    m_nNumber = -1;
    m_strText = CString();
    if (!form)
        return;
    if (controlName == CString(u"os0"))
        m_nNumber = 0;
    else if (controlName == CString(u"os1"))
        m_nNumber = 1;
    if (m_nNumber >= 0)
        m_strText = form->GetHiddenValue(HiddenName(m_nNumber));
}

EditWebFormCmd* WebFormOptionName::BuildHiddenValueCmd(const CString& text) const
{
    if (!m_pForm || (m_nNumber != 0 && m_nNumber != 1))
        return nullptr;
    // Starts from the full list because the command sets all hidden values at once; the other
    // entries must be carried along.
    NameValueList values(m_pForm->GetHiddenValues());
    values.SetValue(HiddenName(m_nNumber), text);
    auto* command = new EditWebFormCmd(*m_pForm);
    command->SetHiddenValues(values);
    return command;
}
