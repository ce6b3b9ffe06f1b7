/*
 * Declares the checkbox dialog, which adds a value and a checked state to what the shared control
 * dialog edits.
 */
#pragma once

#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/ui/WebFormControlEditDlg.h"

// "Form Checkbox": name, value, checked state and the required rule.
class WebFormCheckboxEditDlg : public WebFormControlEditDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20724,
    };

    explicit WebFormCheckboxEditDlg(bool insideForm, QWidget* parent = nullptr);

    void Load(const WebFormCheckboxObject& checkbox);
    std::unique_ptr<WebFormCheckboxObject> BuildControl() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Not owned; it must stay alive until BuildControl has copied it.
    const WebFormCheckboxObject* m_pSource = nullptr;
    CString m_strValue;
    bool m_bChecked = false;
};
