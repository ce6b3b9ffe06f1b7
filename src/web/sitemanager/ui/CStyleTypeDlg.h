#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// "Value": one line of text, the type name of a navigation bar style in
// wizard mode.
class CStyleTypeDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20180,
        IDC_VALUE = 27260,
    };

    explicit CStyleTypeDlg(const CString& text, QWidget* parent = nullptr);

    const CString& GetText() const { return m_strText; }
    QLineEdit* GetEdit() const { return m_pEdit; }

protected:
    void OnOK() override;

private:
    QLineEdit* m_pEdit;
    CString m_strText;
};
