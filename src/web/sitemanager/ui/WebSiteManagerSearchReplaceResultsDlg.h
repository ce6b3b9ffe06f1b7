#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLabel;

// "Find and Replace Results": how many occurrences were replaced, or what
// was not found; "Always show this message" holds for the program run.
class WebSiteManagerSearchReplaceResultsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20684,
        IDC_LABEL = 27107,
        IDC_TEXT = 24189,
        IDC_ALWAYS = 24394,
    };
    // kind: 0 URL, 1 e-mail, 2 file, 3 anchor; -1 for text.
    WebSiteManagerSearchReplaceResultsDlg(const CString& searched, int count, int kind,
                                          QWidget* parent = nullptr);

    static bool& AlwaysShow();
    QLabel* GetLabel() const { return m_pLabel; }
    QLabel* GetText() const { return m_pText; }
    QCheckBox* GetAlwaysBox() const { return m_pAlways; }

protected:
    void OnOK() override;

private:
    QLabel* m_pLabel;
    QLabel* m_pText;
    QCheckBox* m_pAlways;
};
