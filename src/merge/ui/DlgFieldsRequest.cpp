/*
 * Keeps a list of field names and lets the user tick them in a modal DlgFields. SetFields comes
 * first, Run copies the ticks back on OK, and IsFieldSelected answers from that copy after the
 * dialog is gone.
 */
#include "merge/ui/DlgFieldsRequest.h"

#include "merge/ui/DlgFields.h"
#include "platform/mfc/CException.h"

IMPLEMENT_DYNCREATE(DlgFieldsRequest, CObject)

void DlgFieldsRequest::SetFields(const CStringArray& names)
{
    m_fields.clear();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        m_fields.push_back(names[i]);
    m_selected.assign(m_fields.size(), false);
}

bool DlgFieldsRequest::Run()
{
    DlgFields dialog;
    CStringArray names;
    for (const CString& name : m_fields)
        names.Add(name);
    dialog.SetFields(names);
    // Cancel keeps the earlier choices, all false straight after SetFields.
    if (dialog.DoModal() != IDOK)
        return false;
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_selected[i] = dialog.IsFieldSelected(int(i));
    return true;
}

bool DlgFieldsRequest::IsFieldSelected(int index) const
{
    if (index < 0 || index >= int(m_selected.size()))
        throw CInvalidArgException();
    return m_selected[size_t(index)];
}
