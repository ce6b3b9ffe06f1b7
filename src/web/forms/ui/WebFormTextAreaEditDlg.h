/*
 * Declares the text area dialog, which holds the settings in members between Load and BuildControl
 * and leaves the loaded object unaltered.
 */
#pragma once

#include "web/forms/WebFormTextAreaObject.h"
#include "web/forms/ui/WebFormControlEditDlg.h"

class QPlainTextEdit;

// "Form Text Area": name, initial text, read-only and the required rule.
class WebFormTextAreaEditDlg : public WebFormControlEditDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20738,
        IDC_INITIAL = 27478,
        IDC_READ_ONLY = 27510,
    };

    explicit WebFormTextAreaEditDlg(bool insideForm, QWidget* parent = nullptr);

    // Keeps the address of area, which must outlive the last BuildControl call.
    void Load(const WebFormTextAreaObject& area);
    std::unique_ptr<WebFormTextAreaObject> BuildControl() const;

    QPlainTextEdit* GetInitialEdit() const { return m_pInitial; }
    QCheckBox* GetReadOnlyBox() const { return m_pReadOnly; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const WebFormTextAreaObject* m_pSource = nullptr;
    CString m_strInitial;
    bool m_bReadOnly = false;
    // Null until OnInitDialog creates it; the dialog is its parent and deletes it.
    QPlainTextEdit* m_pInitial = nullptr;
    QCheckBox* m_pReadOnly = nullptr;
};
