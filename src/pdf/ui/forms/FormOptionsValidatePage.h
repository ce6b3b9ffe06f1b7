#pragma once

#include "pdf/ui/forms/FormOptionsPage.h"

class QButtonGroup;
class QPlainTextEdit;

// The validate script of one field: none, the viewer's range check, or a
// script typed.
class FormOptionsValidatePage : public FormOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20135,
        IDC_NONE = 25833,
        IDC_RANGE = 26685,
        IDC_CUSTOM = 24598,
        IDC_MINIMUM = 25613,
        IDC_MAXIMUM = 25558,
        IDC_SCRIPT = 26606,
        IDS_NOT_NUMERIC = 2630,
        IDS_BAD_RANGE = 2634,
    };
    static constexpr int kValidateEvent = 8;

    FormOptionsValidatePage(CmdTransaction* transaction, DornelDoc* document, FormObject* field);

    BOOL CheckPage() override;
    void OnOK() override;

    static CString RangeScript(double minimum, double maximum);
    // True with the two numbers for a range check script.
    static bool ReadRange(const CString& script, double& minimum, double& maximum);

protected:
    BOOL OnInitDialog() override;

private:
    void EnableForMode();

    QButtonGroup* m_pMode = nullptr;
    QLineEdit* m_pMinimum = nullptr;
    QLineEdit* m_pMaximum = nullptr;
    QPlainTextEdit* m_pScript = nullptr;
};
