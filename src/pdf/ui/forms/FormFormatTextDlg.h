#pragma once

#include "pdf/ui/forms/FormFormatDlg.h"
#include "platform/mfc/CString.h"

// What the date and time dialogs share: one format text, chosen from a list
// or typed, that may not be empty, written as the kind's pair of scripts.
class FormFormatTextDlg : public FormFormatDlg
{
    Q_OBJECT

public:
    using Parse = bool (*)(const CString& format, const CString& keystroke, CString& text);
    using Build = void (*)(CString& format, CString& keystroke, const CString& text);
    struct Kind
    {
        UINT templateId;
        UINT comboId;
        UINT emptyMessage;
        const char* label;
        QStringList entries;
        Parse parse;
        Build build;
    };

    explicit FormFormatTextDlg(Kind kind);

    BOOL CreateChild(QWidget* page, IFormFormatHost* host) override;
    BOOL Validate() override;
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    Kind m_kind;
    QComboBox* m_pFormat = nullptr;
};
