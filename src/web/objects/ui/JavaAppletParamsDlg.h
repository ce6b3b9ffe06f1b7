#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;
class QPushButton;

// One parameter of a Java applet: a name and a value, neither empty. "Add
// Another" takes the pair like OK and asks the opener for the next one.
class JavaAppletParamsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20587,
        IDC_ADD_ANOTHER = 1001,
    };

    JavaAppletParamsDlg(const CString& name, const CString& value, QWidget* parent = nullptr);

    const CString& GetName() const { return m_strName; }
    const CString& GetValue() const { return m_strValue; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetValueEdit() const { return m_pValue; }
    QPushButton* GetAddAnotherButton() const { return m_pAddAnother; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Takes the pair when both texts are given.
    bool Take();

    CString m_strName;
    CString m_strValue;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pValue = nullptr;
    QPushButton* m_pAddAnother = nullptr;
};
