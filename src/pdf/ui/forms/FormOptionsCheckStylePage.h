#pragma once

#include "pdf/ui/forms/FormOptionsPage.h"

// What the check box and radio button pages share: the check style and
// whether the field is checked by default, written as the default and as
// the current state so that the field shows it at once.
class FormOptionsCheckStylePage : public FormOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_STYLE = 24287,
        IDC_DEFAULT_ON = 24409,
    };

    FormOptionsCheckStylePage(UINT templateId, CmdTransaction* transaction, DornelDoc* document,
                              Selection* selection);

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    QComboBox* m_pStyle = nullptr;
    QCheckBox* m_pDefault = nullptr;
    int m_nStyle = -1;
    int m_nDefault = kMixed;
};
