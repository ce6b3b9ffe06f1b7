#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"

class FindMatchOptions;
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
        IDC_EDIT_DIRECTION_UP = 24787,
        IDC_EDIT_DIRECTION_DOWN = 24786,
        IDC_EDIT_REPLACE = 26327,
    };

    CFindTextDlg(HTMLEditCtrl& editor, QWidget* parent = nullptr);
    ~CFindTextDlg() override;

    QLineEdit* GetFindEdit() const { return m_pText; }
    QCheckBox* GetWholeWord() const;
    QCheckBox* GetMatchCase() const;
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
    std::unique_ptr<FindMatchOptions> m_pOptions;
    QRadioButton* m_pUp = nullptr;
    QRadioButton* m_pDown = nullptr;
};
