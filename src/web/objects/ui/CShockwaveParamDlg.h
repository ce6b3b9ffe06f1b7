#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// One parameter of a Flash movie: a name, which must be given, and a
// value, which may be empty.
class CShockwaveParamDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20688,
        IDC_NAME = 26991,
        IDC_VALUE = 27000,
        IDS_NAME_MISSING = 5561,
    };

    // Either text may be null for an empty field.
    CShockwaveParamDlg(QWidget* parent, const CString* name, const CString* value);

    const CString& GetName() const { return m_strName; }
    const CString& GetValue() const { return m_strValue; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetValueEdit() const { return m_pValue; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strName;
    CString m_strValue;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pValue = nullptr;
};
