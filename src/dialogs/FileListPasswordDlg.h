#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// "Tech Support Upload Password": the password support gave the user,
// typed masked. It is kept only in memory, for the one upload.
class FileListPasswordDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20780,
        IDC_PASSWORD = 27890,
        IDS_NEED_PASSWORD = 2418,
    };

    explicit FileListPasswordDlg(QWidget* parent = nullptr);
    ~FileListPasswordDlg() override;

    CString GetPassword() const { return m_strPassword; }
    QLineEdit* GetPasswordEdit() const { return m_pPassword; }

protected:
    void OnOK() override;

private:
    CString m_strPassword;
    QLineEdit* m_pPassword;
};
