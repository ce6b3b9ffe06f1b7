/*
 * Supplies the Business page's table of details, the name (0) and 10 to 21, to the base class, and
 * copies the values the base holds into a UserDetailsWorkCmd on OK.
 */
#include "dialogs/UserDetailsWorkDlg.h"

#include <iterator>

#include "commands/text/UserDetailsWorkCmd.h"

namespace {

// Rows appear in this order, which isn't quite numeric: detail 21 comes before 20.
const UserDetailsFieldsPage::Field kFields[] = {
    {UserDetailsWorkDlg::IDC_NAME, 0},       {UserDetailsWorkDlg::IDC_COMPANY, 10},
    {UserDetailsWorkDlg::IDC_ADDRESS_1, 11}, {UserDetailsWorkDlg::IDC_ADDRESS_2, 12},
    {UserDetailsWorkDlg::IDC_ADDRESS_3, 13}, {UserDetailsWorkDlg::IDC_ADDRESS_4, 14},
    {UserDetailsWorkDlg::IDC_JOB_TITLE, 15}, {UserDetailsWorkDlg::IDC_PHONE, 16},
    {UserDetailsWorkDlg::IDC_CELL, 17},      {UserDetailsWorkDlg::IDC_FAX, 18},
    {UserDetailsWorkDlg::IDC_EMAIL, 19},     {UserDetailsWorkDlg::IDC_WEB, 21},
    {UserDetailsWorkDlg::IDC_MOTTO, 20},
};
// Picks the row that gets the button and the value it opens, so it must match the IDC_WEB entry
// above.
constexpr int kWeb = 21;

} // namespace

UserDetailsWorkDlg::UserDetailsWorkDlg(std::shared_ptr<CString> sharedName)
    : UserDetailsFieldsPage(IDD, {std::begin(kFields), std::end(kFields)}, IDC_GO, kWeb, std::move(sharedName))
{
}

Kernel::CPtr<DocumentCmd> UserDetailsWorkDlg::MakeCommand() const
{
    auto* command = new UserDetailsWorkCmd;
    for (const Field& field : kFields)
        command->SetNewValue(field.detail, GetValue(field.detail));
    return Kernel::CPtr<DocumentCmd>(command);
}
