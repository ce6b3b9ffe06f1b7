/*
 * Edits the labels and values of a run of custom user details on a property page and turns them
 * into one command. The constructor reads the current details into the fields, OnInitDialog shows
 * them in a grid, and ReadControls brings edits back when the page is left or confirmed. OnOK then
 * builds the command, which the caller collects with TakeCommand; the page itself does not change
 * the stored details.
 */
#include "dialogs/UserDetailsCustomDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/text/UserDetailsCustomCmd.h"
#include "dialogs/UserDetailsCustomRelabelDlg.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogText.h"

UserDetailsCustomDlg::UserDetailsCustomDlg() : CPropertyPage(IDD)
{
    // Clears the page's help flag and leaves its other flags as they are.
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
    for (int row = 0; row < kRows; ++row) {
        const int at = row;
        m_labels[at] = GlyphFieldUserDetails::GetDetailLabel(kFirstDetail + row);
        m_values[at] = GlyphFieldUserDetails::ReadDetail(kFirstDetail + row, false);
    }
}

UserDetailsCustomDlg::~UserDetailsCustomDlg() = default;

bool UserDetailsCustomDlg::Applies(DornelDoc*) const
{
    return true;
}

CPropertyPage* UserDetailsCustomDlg::GetPage(DornelDoc*)
{
    return this;
}

// Ownership passes to the caller. OnOK has to run first, as that is where the command is made.
Kernel::CPtr<DocumentCmd> UserDetailsCustomDlg::TakeCommand()
{
    return std::move(m_pCommand);
}

BOOL UserDetailsCustomDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int row = 0; row < kRows; ++row) {
        const int at = row;
        // Control ids go in steps of three, one each for label, value and rename button, so row 2
        // lies 6 above the first row's ids.
        const UINT offset = UINT(3 * row);
        auto* label = new QLabel(m_labels[at].ToQString(), this);
        label->setObjectName(QString::number(IDC_FIRST_LABEL + offset));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(m_values[at].ToQString(), this);
        edit->setObjectName(QString::number(IDC_FIRST_VALUE + offset));
        auto* rename = new QPushButton(DialogText(IDC_FIRST_RENAME + offset), this);
        rename->setObjectName(QString::number(IDC_FIRST_RENAME + offset));
        // The row is captured by value, because the loop variable is gone by the time the button
        // is clicked.
        connect(rename, &QPushButton::clicked, this, [this, row] { OnRename(row); });
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(rename, row, 2);
        m_labelTexts[at] = label;
        m_edits[at] = edit;
    }
    layout->addLayout(grid);
    layout->addStretch();
    // The confirming button belongs to the sheet, so its text can change only when the page sits
    // in one that has such a button.
    if (CPropertySheet* sheet = GetSheet())
        if (QPushButton* ok = sheet->GetButton(IDOK))
            ok->setText(DialogText(IDS_UPDATE));
    return TRUE;
}

void UserDetailsCustomDlg::ReadControls()
{
    for (int at = 0; at < kRows; ++at) {
        // A row whose controls were not created keeps the label and value read by the constructor.
        if (!m_edits[at])
            continue;
        m_labels[at] = CString(m_labelTexts[at]->text());
        m_values[at] = CString(m_edits[at]->text());
    }
}

void UserDetailsCustomDlg::OnRename(int row)
{
    const int at = row;
    UserDetailsCustomRelabelDlg dialog(this);
    dialog.SetName(CString(m_labelTexts[at]->text()));
    // A new name goes only into the label on screen. ReadControls picks it up from there, so
    // cancelling the page drops it.
    if (dialog.DoModal() == IDOK)
        m_labelTexts[at]->setText(dialog.GetName().ToQString());
}

BOOL UserDetailsCustomDlg::OnKillActive()
{
    ReadControls();
    return CPropertyPage::OnKillActive();
}

void UserDetailsCustomDlg::OnOK()
{
    // Read before the command is built, so that the latest typing is in the fields.
    ReadControls();
    auto* command = new UserDetailsCustomCmd;
    // All rows go into the command, whether or not they were edited.
    for (int row = 0; row < kRows; ++row)
        command->SetNewDetail(kFirstDetail + row, GetLabel(row), GetValue(row));
    m_pCommand = Kernel::CPtr<DocumentCmd>(command);
    CPropertyPage::OnOK();
}
