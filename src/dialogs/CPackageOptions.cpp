#include "dialogs/CPackageOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"

namespace {

enum : UINT
{
    IDS_PACKAGE_PURPOSE = 52300,
    IDS_PACKAGE_QUESTION = 52301,
};

} // namespace

CPackageOptions::CPackageOptions(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* purpose = new QLabel(DialogText(IDS_PACKAGE_PURPOSE), this);
    purpose->setWordWrap(true);
    layout->addWidget(purpose);
    layout->addWidget(new QLabel(DialogText(IDS_PACKAGE_QUESTION), this));
    m_pFonts = new QCheckBox(DialogText(IDC_FONTS), this);
    m_pFonts->setObjectName(QStringLiteral("fonts"));
    layout->addWidget(m_pFonts);
    m_pLinked = new QCheckBox(DialogText(IDC_LINKED), this);
    m_pLinked->setObjectName(QStringLiteral("linked"));
    layout->addWidget(m_pLinked);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(DialogText(IDS_BUTTON_OK), QDialogButtonBox::AcceptRole);
    buttons->addButton(DialogText(IDS_BUTTON_CANCEL), QDialogButtonBox::RejectRole);
    // The program has no help viewer; the button stays for the layout's sake.
    buttons->addButton(DialogText(IDS_BUTTON_HELP), QDialogButtonBox::HelpRole)->setEnabled(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
}

void CPackageOptions::SetFlags(int value)
{
    m_bIncludeFonts = (value & 2) != 0;
    m_bIncludeLinked = (value & 1) != 0;
    m_bRememberedLinked = m_bIncludeLinked;
}

void CPackageOptions::SetLinkedAvailable(bool available)
{
    m_bLinkedAvailable = available;
    if (!available)
        m_bIncludeLinked = 0;
}

int CPackageOptions::GetFlags() const
{
    const int linked = m_bLinkedAvailable ? m_bIncludeLinked : m_bRememberedLinked;
    return (m_bIncludeFonts ? 2 : 0) | (linked ? 1 : 0);
}

BOOL CPackageOptions::OnInitDialog()
{
    m_pFonts->setChecked(m_bIncludeFonts);
    m_pLinked->setChecked(m_bIncludeLinked);
    m_pLinked->setEnabled(m_bLinkedAvailable);
    return TRUE;
}

void CPackageOptions::OnOK()
{
    m_bIncludeFonts = m_pFonts->isChecked();
    m_bIncludeLinked = m_pLinked->isChecked();
    VCResourceDialog::OnOK();
}
