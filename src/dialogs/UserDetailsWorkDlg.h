#pragma once

#include "dialogs/UserDetailsFieldsPage.h"

// The "Business" page of the user-details sheet: the name, the company
// and its address, the job title, telephones, e-mail, motto and web address.
class UserDetailsWorkDlg : public UserDetailsFieldsPage
{
public:
    enum : UINT
    {
        IDD = 20532,
        IDC_ADDRESS_1 = 27206,
        IDC_ADDRESS_2 = 27208,
        IDC_ADDRESS_3 = 27210,
        IDC_ADDRESS_4 = 27212,
        IDC_COMPANY = 27214,
        IDC_EMAIL = 27216,
        IDC_FAX = 27218,
        IDC_GO = 27220,
        IDC_JOB_TITLE = 27221,
        IDC_CELL = 27223,
        IDC_MOTTO = 27224,
        IDC_NAME = 27226,
        IDC_PHONE = 27227,
        IDC_WEB = 27229,
    };

    explicit UserDetailsWorkDlg(std::shared_ptr<CString> sharedName = nullptr);

protected:
    Kernel::CPtr<DocumentCmd> MakeCommand() const override;
};
