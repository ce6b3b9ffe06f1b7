#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// "Rename Custom Field": the new label of one custom detail.
class UserDetailsCustomRelabelDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20530,
        IDC_NAME = 27184,
    };

    explicit UserDetailsCustomRelabelDlg(QWidget* parent = nullptr);

    // Set before DoModal, read after IDOK.
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetName() const { return m_strName; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strName;
    QLineEdit* m_pName = nullptr;
};
