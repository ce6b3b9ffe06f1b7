/*
 * Builds a form from a table of fields and carries the details from storage to a command. The
 * constructor reads the values, OnInitDialog puts them in edits, and ReadControls takes them back
 * when the page is left, when the web button is pressed and on OK. The name also passes through a
 * string shared with another page, written on leaving one and shown on activating the other. On OK
 * the derived class turns the held values into a command, which TakeCommand hands over.
 */
#include "dialogs/UserDetailsFieldsPage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/DocumentCmd.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogText.h"
#include "web/export/HTMLExport.h"

UserDetailsFieldsPage::UserDetailsFieldsPage(UINT templateId, std::vector<Field> fields, UINT goId, int webDetail,
                                             std::shared_ptr<CString> sharedName)
    : CPropertyPage(templateId), m_fields(std::move(fields)), m_values(m_fields.size()), m_nGoId(goId),
      m_nWebDetail(webDetail), m_pSharedName(std::move(sharedName))
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
    // Read at construction, not when the page opens, so GetValue has an answer for a page that was
    // never shown.
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_values[i] = GlyphFieldUserDetails::ReadDetail(m_fields[i].detail, false);
}

UserDetailsFieldsPage::~UserDetailsFieldsPage() = default;

// Searches by detail number, not by row; a detail the page doesn't hold gives an empty string.
CString UserDetailsFieldsPage::GetValue(int detail) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].detail == detail)
            return m_values[i];
    return CString();
}

bool UserDetailsFieldsPage::Applies(DornelDoc*) const
{
    return true;
}

CPropertyPage* UserDetailsFieldsPage::GetPage(DornelDoc*)
{
    return this;
}

// Gives up the page's hold on the command that OnOK made, so call it once, after OK.
Kernel::CPtr<DocumentCmd> UserDetailsFieldsPage::TakeCommand()
{
    return std::move(m_pCommand);
}

BOOL UserDetailsFieldsPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        auto* edit = new QLineEdit(m_values[i].ToQString(), this);
        edit->setObjectName(QString::number(m_fields[i].editId));
        // m_edits grows in the order of m_fields, so index i means the same detail in m_fields,
        // m_values and m_edits. ReadControls and OnSetActive rely on this.
        m_edits.push_back(edit);
        if (m_fields[i].detail != m_nWebDetail) {
            form->addRow(DialogText(m_fields[i].editId), edit);
            continue;
        }
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        auto* go = new QPushButton(DialogText(m_nGoId), this);
        go->setObjectName(QString::number(m_nGoId));
        row->addWidget(go);
        connect(go, &QPushButton::clicked, this, [this] { OnGo(); });
        // The label's key reaches the edit, not the button beside it.
        auto* label = new QLabel(DialogText(m_fields[i].editId), this);
        label->setBuddy(edit);
        form->addRow(label, row);
    }
    layout->addLayout(form);
    layout->addStretch();
    // The OK button belongs to the sheet, so its new text shows on the other pages too; a page
    // without a sheet skips this.
    if (CPropertySheet* sheet = GetSheet())
        if (QPushButton* ok = sheet->GetButton(IDOK))
            ok->setText(DialogText(IDS_UPDATE));
    return TRUE;
}

BOOL UserDetailsFieldsPage::OnSetActive()
{
    // The name as the other page left it.
    if (m_pSharedName)
        for (std::size_t i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].detail == kName && i < m_edits.size())
                m_edits[i]->setText(m_pSharedName->ToQString());
    return CPropertyPage::OnSetActive();
}

BOOL UserDetailsFieldsPage::OnKillActive()
{
    ReadControls();
    return CPropertyPage::OnKillActive();
}

void UserDetailsFieldsPage::ReadControls(bool ownName)
{
    // Bounded by the edits, not the fields: before OnInitDialog there are none, and the values
    // from the constructor stand.
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        if (m_fields[i].detail == kName && m_pSharedName) {
            if (ownName)
                *m_pSharedName = CString(m_edits[i]->text());
            m_values[i] = *m_pSharedName;
            continue;
        }
        m_values[i] = CString(m_edits[i]->text());
    }
}

void UserDetailsFieldsPage::OnGo()
{
    // Reads the edits first, so that an address just typed is the one opened.
    ReadControls();
    const CString address = GetValue(m_nWebDetail);
    if (!address.IsEmpty())
        LaunchBrowser(address, CString());
}

void UserDetailsFieldsPage::OnOK()
{
    // A page left earlier keeps the name the user typed last, on either page.
    const CPropertySheet* sheet = GetSheet();
    // Suppose this page still shows "Ann" and the user typed "Bob" on the other page and pressed
    // OK there. This page isn't active, so ownName is false and it takes "Bob" instead of writing
    // its old "Ann" over it. A page without a sheet counts as active.
    ReadControls(!sheet || sheet->GetActivePage() == this);
    m_pCommand = MakeCommand();
    CPropertyPage::OnOK();
}
