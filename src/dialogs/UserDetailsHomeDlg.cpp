/*
 * Supplies the Home page's table of details 0 to 9 to the base class, which builds and reads the
 * form, and copies the values into a UserDetailsHomeCmd on OK.
 */
#include "dialogs/UserDetailsHomeDlg.h"

#include <iterator>

#include "commands/text/UserDetailsHomeCmd.h"

namespace {

// The order here is the order of the rows on the page.
const UserDetailsFieldsPage::Field kFields[] = {
    {UserDetailsHomeDlg::IDC_NAME, 0},      {UserDetailsHomeDlg::IDC_ADDRESS_1, 1},
    {UserDetailsHomeDlg::IDC_ADDRESS_2, 2}, {UserDetailsHomeDlg::IDC_ADDRESS_3, 3},
    {UserDetailsHomeDlg::IDC_ADDRESS_4, 4}, {UserDetailsHomeDlg::IDC_PHONE, 5},
    {UserDetailsHomeDlg::IDC_FAX, 6},       {UserDetailsHomeDlg::IDC_CELL, 7},
    {UserDetailsHomeDlg::IDC_EMAIL, 8},     {UserDetailsHomeDlg::IDC_WEB, 9},
};
// Must match a detail in kFields, or no row gets the button.
constexpr int kWeb = 9;

} // namespace

UserDetailsHomeDlg::UserDetailsHomeDlg(std::shared_ptr<CString> sharedName)
    : UserDetailsFieldsPage(IDD, {std::begin(kFields), std::end(kFields)}, IDC_GO, kWeb, std::move(sharedName))
{
}

Kernel::CPtr<DocumentCmd> UserDetailsHomeDlg::MakeCommand() const
{
    auto* command = new UserDetailsHomeCmd;
    for (const Field& field : kFields)
        command->SetNewValue(field.detail, GetValue(field.detail));
    return Kernel::CPtr<DocumentCmd>(command);
}
