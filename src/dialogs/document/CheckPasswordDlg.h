#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLabel;
class QLineEdit;

// "Password": asks for the password of a protected file, named in the
// message. It only collects what was typed; the caller checks it.
class CheckPasswordDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20043,
        IDC_MESSAGE = 24954,
        IDC_PASSWORD = 26007,
    };
    static constexpr UINT IdsThisFile = 4398;

    CheckPasswordDlg(QWidget* parent, const CString& fileName);

    void SetFileName(const CString& fileName) { m_strFileName = fileName; }
    // After OK: exactly what was typed.
    const CString& GetPassword() const { return m_strPassword; }
    CString GetMessage() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strPassword;
    CString m_strFileName;
    QLabel* m_pMessage;
    QLineEdit* m_pPassword;
};
