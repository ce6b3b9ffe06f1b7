#pragma once

#include "dialogs/UserDetailsFieldsPage.h"

// The "Home" page of the user-details sheet: the name and the home
// address, telephones, e-mail and web address.
class UserDetailsHomeDlg : public UserDetailsFieldsPage
{
public:
    enum : UINT
    {
        IDD = 20531,
        IDC_ADDRESS_1 = 27185,
        IDC_ADDRESS_2 = 27187,
        IDC_ADDRESS_3 = 27189,
        IDC_ADDRESS_4 = 27191,
        IDC_EMAIL = 27193,
        IDC_FAX = 27195,
        IDC_GO = 27197,
        IDC_CELL = 27198,
        IDC_NAME = 27200,
        IDC_PHONE = 27202,
        IDC_WEB = 27204,
    };

    explicit UserDetailsHomeDlg(std::shared_ptr<CString> sharedName = nullptr);

protected:
    Kernel::CPtr<DocumentCmd> MakeCommand() const override;
};
