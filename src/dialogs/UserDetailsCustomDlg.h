#pragma once

#include "dialogs/IUserDetailsPage.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class QLabel;
class QLineEdit;

// The "Custom" page of the user-details sheet: six details, each with a
// label of the user's own that Rename changes.
class UserDetailsCustomDlg : public CPropertyPage, public IUserDetailsPage
{
public:
    static constexpr int kRows = 6;
    static constexpr int kFirstDetail = 22;
    enum : UINT
    {
        IDD = 20529,
        // Row i: its value edit, its label and its Rename button are
        // these plus 3 * i.
        IDC_FIRST_VALUE = 27166,
        IDC_FIRST_LABEL = 27167,
        IDC_FIRST_RENAME = 27168,
        IDS_UPDATE = 5923,
    };

    UserDetailsCustomDlg();
    ~UserDetailsCustomDlg() override;

    const CString& GetLabel(int row) const { return m_labels[row]; }
    const CString& GetValue(int row) const { return m_values[row]; }

    // IUserDetailsPage
    bool Applies(DornelDoc* document) const override;
    CPropertyPage* GetPage(DornelDoc* document) override;
    Kernel::CPtr<DocumentCmd> TakeCommand() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnOK() override;

private:
    void ReadControls();
    void OnRename(int row);

    CString m_labels[kRows];
    CString m_values[kRows];
    QLabel* m_labelTexts[kRows] = {};
    QLineEdit* m_edits[kRows] = {};
    Kernel::CPtr<DocumentCmd> m_pCommand;
};
