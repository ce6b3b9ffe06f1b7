/*
 * Edits a form checkbox on top of the shared control dialog, which handles the name and the
 * validation rule. Load copies the state in, OnOK reads it back, and BuildControl applies it to a
 * copy of the source.
 */
#include "web/forms/ui/WebFormCheckboxEditDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

WebFormCheckboxEditDlg::WebFormCheckboxEditDlg(bool insideForm, QWidget* parent)
    : WebFormControlEditDlg(IDD, insideForm, parent)
{
    setObjectName(QStringLiteral("WebFormCheckboxEditDlg"));
    setWindowTitle(QStringLiteral("Form Checkbox"));
}

void WebFormCheckboxEditDlg::Load(const WebFormCheckboxObject& checkbox)
{
    LoadCommon(checkbox);
    m_pSource = &checkbox;
    m_strValue = checkbox.GetValue();
    m_bChecked = checkbox.GetCheck();
}

BOOL WebFormCheckboxEditDlg::OnInitDialog()
{
    QBoxLayout* outer = nullptr;
    QFormLayout* fields = BeginLayout(outer);
    fields->addRow(QStringLiteral("Name:"), MakeNameEdit());
    // The base makes the value edit and the checked box here; OnOK fetches them through
    // GetValueEdit and GetCheckedBox, so this call must stay.
    AddValueRows(fields, m_strValue, m_bChecked);
    AddValidationGroup(outer, "Required: Checkbox must be checked");
    EndLayout(outer);
    return TRUE;
}

void WebFormCheckboxEditDlg::OnOK()
{
    // A refused name leaves the dialog open with the value and checked state unread.
    if (!ReadCommon(GetNameEdit()->text(), GetNameEdit()))
        return;
    m_strValue = CString(GetValueEdit()->text());
    m_bChecked = GetCheckedBox()->isChecked();
    WebFormControlEditDlg::OnOK();
}

std::unique_ptr<WebFormCheckboxObject> WebFormCheckboxEditDlg::BuildControl() const
{
    auto checkbox = CopyOf(m_pSource);
    ApplyCommon(*checkbox);
    checkbox->SetValue(m_strValue);
    checkbox->SetCheck(m_bChecked);
    return checkbox;
}
