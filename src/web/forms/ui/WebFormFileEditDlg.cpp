/*
 * Edits a form's file field in a dialog: Load takes the field's values, OnInitDialog builds the
 * rows, OnOK reads them back and BuildControl hands out a changed copy.
 */
#include "web/forms/ui/WebFormFileEditDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

WebFormFileEditDlg::WebFormFileEditDlg(bool insideForm, QWidget* parent) : WebFormControlEditDlg(IDD, insideForm, parent)
{
    setObjectName(QStringLiteral("WebFormFileEditDlg"));
    setWindowTitle(QStringLiteral("Form File Browser"));
}

void WebFormFileEditDlg::Load(const WebFormFileObject& field)
{
    LoadCommon(field);
    // Only the pointer is kept, so the field must still exist when BuildControl copies it.
    m_pSource = &field;
}

BOOL WebFormFileEditDlg::OnInitDialog()
{
    QBoxLayout* outer = nullptr;
    QFormLayout* fields = BeginLayout(outer);
    fields->addRow(QStringLiteral("Name:"), MakeNameEdit());
    fields->addRow(MakeDisabledBox());
    fields->addRow(QStringLiteral("Access key:"), MakeAccessKeyEdit());
    AddValidationGroup(outer, "Required: User must select a file");
    EndLayout(outer);
    return TRUE;
}

void WebFormFileEditDlg::OnOK()
{
    // A failed read skips the base's OnOK, so the dialog is not accepted.
    if (!ReadCommon(GetNameEdit()->text(), GetNameEdit()))
        return;
    WebFormControlEditDlg::OnOK();
}

std::unique_ptr<WebFormFileObject> WebFormFileEditDlg::BuildControl() const
{
    auto field = CopyOf(m_pSource);
    ApplyCommon(*field);
    return field;
}
