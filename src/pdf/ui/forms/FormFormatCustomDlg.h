/*
 * Declares the format category in which a field's format script and keystroke script are edited
 * directly as plain text, one box for each, instead of being built from settings.
 */
#pragma once

#include "pdf/ui/forms/FormFormatDlg.h"

class QPlainTextEdit;

// The two scripts as typed.
class FormFormatCustomDlg : public FormFormatDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20117,
        IDC_FORMAT_SCRIPT = 25023,
        IDC_KEYSTROKE_SCRIPT = 25333,
    };

    FormFormatCustomDlg();

    BOOL CreateChild(QWidget* page, IFormFormatHost* host) override;
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    QPlainTextEdit* m_pFormat = nullptr;
    QPlainTextEdit* m_pKeystroke = nullptr;
};
