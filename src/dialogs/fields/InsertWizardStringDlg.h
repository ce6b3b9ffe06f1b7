#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;
class QPlainTextEdit;

// A design template's wizard string for the text: its name, the string
// itself and the texts around it. Whatever is typed is taken.
class InsertWizardStringDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20224,
    };

    explicit InsertWizardStringDlg(QWidget* parent = nullptr);
    ~InsertWizardStringDlg() override;

    const CString& GetName() const { return m_strName; }
    const CString& GetWizardString() const { return m_strString; }
    const CString& GetPrefix() const { return m_strPrefix; }
    const CString& GetPostfix() const { return m_strPostfix; }

    QLineEdit* GetNameEdit() const { return m_pName; }
    QPlainTextEdit* GetStringEdit() const { return m_pString; }
    QLineEdit* GetPrefixEdit() const { return m_pPrefix; }
    QLineEdit* GetPostfixEdit() const { return m_pPostfix; }

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    CString m_strName;
    CString m_strString;
    CString m_strPrefix;
    CString m_strPostfix;
    QLineEdit* m_pName = nullptr;
    QPlainTextEdit* m_pString = nullptr;
    QLineEdit* m_pPrefix = nullptr;
    QLineEdit* m_pPostfix = nullptr;
};
