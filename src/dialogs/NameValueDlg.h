#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// Asks for one name and value pair; the name may not be empty, the value
// may. Names are taken as typed.
class NameValueDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20286,
        IDC_NAME = 25647,
        IDC_VALUE = 27260,
        IDS_NAME_MISSING = 3864,
    };

    // A new pair; an empty caption keeps "Value".
    explicit NameValueDlg(const CString& caption, QWidget* parent = nullptr);
    // The pair to edit.
    NameValueDlg(const CString& name, const CString& value, const CString& caption, QWidget* parent = nullptr);

    const CString& GetName() const { return m_strName; }
    const CString& GetValue() const { return m_strValue; }

    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetValueEdit() const { return m_pValue; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strCaption;
    CString m_strName;
    CString m_strValue;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pValue = nullptr;
};
