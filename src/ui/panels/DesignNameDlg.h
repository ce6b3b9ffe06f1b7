#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLineEdit;

// Names or renames a gallery design; any text is taken. Its box says
// whether to ask for a name each time a design is added.
class DesignNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20372;
    static constexpr int IDC_NAME = 24767;
    static constexpr int IDC_PROMPT = 24373;
    static constexpr int IDC_HINT = 25132;

    DesignNameDlg(const CString& name, QWidget* parent = nullptr);
    ~DesignNameDlg() override;

    const CString& GetName() const { return m_strName; }
    int GetPrompt() const { return m_nPrompt; }
    void SetPrompt(int prompt) { m_nPrompt = prompt; }
    QLineEdit* GetEdit() const { return m_pEdit; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strName;
    int m_nPrompt = 0;
    QLineEdit* m_pEdit;
    QCheckBox* m_pPrompt;
};
