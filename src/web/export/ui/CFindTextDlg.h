#pragma once

#include "platform/ui/VCResourceDialog.h"

class HTMLEditCtrl;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// Find in the code editor: Find Next selects the next match and closes;
// a miss says so and the next search starts from the beginning. "Replace
// >>" closes with its own code so the opener can go on to Replace.
class CFindTextDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20557,
        IDC_EDIT_TEXT = 24825,
        IDC_EDIT_WHOLE_WORD = 24833,
        IDC_EDIT_MATCH_CASE = 24806,
        IDC_EDIT_DIRECTION_UP = 24787,
        IDC_EDIT_DIRECTION_DOWN = 24786,
        IDC_EDIT_REPLACE = 26327,
        IDS_CANNOT_FIND = 2265,
    };

    CFindTextDlg(HTMLEditCtrl& editor, QWidget* parent = nullptr);

    QLineEdit* GetFindEdit() const { return m_pText; }
    QCheckBox* GetWholeWord() const { return m_pWholeWord; }
    QCheckBox* GetMatchCase() const { return m_pMatchCase; }
    QRadioButton* GetUp() const { return m_pUp; }
    // Find Next.
    void OnOK() override;
    void OnEditReplace();

protected:
    BOOL OnInitDialog() override;

private:
    DWORD GetFlags() const;

    HTMLEditCtrl& m_editor;
    QLineEdit* m_pText = nullptr;
    QCheckBox* m_pWholeWord = nullptr;
    QCheckBox* m_pMatchCase = nullptr;
    QRadioButton* m_pUp = nullptr;
    QRadioButton* m_pDown = nullptr;
};
