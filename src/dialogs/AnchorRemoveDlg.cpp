/*
 * Asks for confirmation before an anchor is removed and for the fate of its hyperlinks.
 * OnInitDialog preselects the remembered choice, and OnOK stores the new one both for the caller
 * and for the next dialog. Dismissing the dialog any other way leaves the remembered choice as it
 * was.
 */
#include "dialogs/AnchorRemoveDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

namespace {
// Shared by all instances; the first dialog therefore offers to leave the links alone unless
// SetLastChoice ran before.
int g_lastChoice = AnchorRemoveDlg::LeaveLinks;
} // namespace

AnchorRemoveDlg::AnchorRemoveDlg(QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pLeave(new QRadioButton(QStringLiteral("&Leave them alone"), this)),
      m_pDelete(new QRadioButton(QStringLiteral("&Delete them"), this)),
      m_pRedirect(new QRadioButton(QStringLiteral("&Redirect them to link to the anchor's page"), this))
{
    setWindowTitle(QStringLiteral("Remove Anchor"));
    m_pLeave->setObjectName(QStringLiteral("leave"));
    m_pDelete->setObjectName(QStringLiteral("delete"));
    m_pRedirect->setObjectName(QStringLiteral("redirect"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    top->addWidget(icon);
    top->addWidget(new QLabel(QStringLiteral("Are you sure you want to remove this anchor?"), this), 1);
    layout->addLayout(top);
    auto* group = new QGroupBox(QStringLiteral("What do you want to do about hyperlinks to this anchor?"), this);
    auto* inGroup = new QVBoxLayout(group);
    inGroup->addWidget(m_pLeave);
    inGroup->addWidget(m_pDelete);
    inGroup->addWidget(m_pRedirect);
    layout->addWidget(group);
    layout->addWidget(MakeYesNoButtons(*this));
}

int AnchorRemoveDlg::GetLastChoice()
{
    return g_lastChoice;
}

void AnchorRemoveDlg::SetLastChoice(int choice)
{
    g_lastChoice = choice;
}

QRadioButton* AnchorRemoveDlg::GetChoiceButton(int choice) const
{
    // Any value other than the two named ones gives the "leave" button, so the result is never
    // null and an unknown remembered choice falls back to the option that changes no links.
    switch (choice) {
    case DeleteLinks:
        return m_pDelete;
    case RedirectLinks:
        return m_pRedirect;
    default:
        return m_pLeave;
    }
}

BOOL AnchorRemoveDlg::OnInitDialog()
{
    // The radio buttons share a parent, so Qt unchecks the others when one is checked.
    GetChoiceButton(g_lastChoice)->setChecked(true);
    return TRUE;
}

void AnchorRemoveDlg::OnOK()
{
    // With neither "delete" nor "redirect" checked the answer is LeaveLinks. It is stored before
    // the base class handles OK, so it is ready when the caller regains control.
    m_nChoice = m_pDelete->isChecked() ? DeleteLinks : m_pRedirect->isChecked() ? RedirectLinks : LeaveLinks;
    g_lastChoice = m_nChoice;
    VCResourceDialog::OnOK();
}
