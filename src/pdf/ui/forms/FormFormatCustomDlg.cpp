#include "pdf/ui/forms/FormFormatCustomDlg.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "pdf/ui/forms/IFormFormatHost.h"

FormFormatCustomDlg::FormFormatCustomDlg() : FormFormatDlg(IDD) {}

BOOL FormFormatCustomDlg::CreateChild(QWidget* page, IFormFormatHost* host)
{
    return AttachTo(page, host);
}

BOOL FormFormatCustomDlg::OnInitDialog()
{
    const struct
    {
        UINT id;
        const char* label;
        CString text;
        QPlainTextEdit** edit;
    } boxes[] = {
        {IDC_FORMAT_SCRIPT, "&Format script:", Host() ? Host()->GetFormatScript() : CString(), &m_pFormat},
        {IDC_KEYSTROKE_SCRIPT, "&Keystroke script:", Host() ? Host()->GetKeystrokeScript() : CString(), &m_pKeystroke},
    };
    for (const auto& box : boxes) {
        Layout().addWidget(new QLabel(QString::fromLatin1(box.label), this));
        auto* edit = new QPlainTextEdit(box.text.ToQString(), this);
        edit->setObjectName(QString::number(box.id));
        Layout().addWidget(edit, 1);
        connect(edit, &QPlainTextEdit::textChanged, this, [this] { MarkModified(); });
        *box.edit = edit;
    }
    return TRUE;
}

void FormFormatCustomDlg::OnOK()
{
    if (!ShouldWrite())
        return;
    Host()->SetFormatScript(CString(m_pFormat->toPlainText()));
    Host()->SetKeystrokeScript(CString(m_pKeystroke->toPlainText()));
}
