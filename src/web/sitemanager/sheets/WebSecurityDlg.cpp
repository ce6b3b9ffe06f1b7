/*
 * Edits a working copy of a page's security attributes: whether a password is needed, and the user
 * group shown beside it. The constructor takes the copy, OnOK updates its protected state from the
 * check box, and Apply passes it to the command only if it differs from the page's own.
 */
#include "web/sitemanager/sheets/WebSecurityDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/web/WebPagePropertiesCmd.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/ui/VUIWrappedLabel.h"

WebSecurityDlg::WebSecurityDlg(DornelDoc* /*document*/, Spread* spread) : CPropertyPage(IDD)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Page Security");
    // Without page properties the copy stays default-constructed.
    if (WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr)
        m_Security = properties->GetSecurityAttributes();
}

BOOL WebSecurityDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Page Security Settings"), this);
    auto* box = new QVBoxLayout(group);
    m_pProtect = new QCheckBox(QStringLiteral("Protect page with password"), group);
    m_pProtect->setObjectName(QString::number(IDC_PROTECT));
    m_pProtect->setChecked(m_Security.IsProtected());
    box->addWidget(m_pProtect);
    auto* row = new QHBoxLayout;
    m_pGroupCaption = new QLabel(QStringLiteral("Current User Group:"), group);
    m_pGroup = new QLabel(QStringLiteral("None"), group);
    m_pGroup->setObjectName(QString::number(IDC_GROUP));
    // The name is shown only if the page is protected when the widgets are built; otherwise "None"
    // stays.
    if (m_Security.IsProtected() && !m_Security.GetName().IsEmpty())
        m_pGroup->setText(m_Security.GetName().ToQString());
    m_pChange = new QPushButton(QStringLiteral("Change / Manage"), group);
    m_pChange->setObjectName(QString::number(IDC_CHANGE));
    row->addWidget(m_pGroupCaption);
    row->addWidget(m_pGroup, 1);
    row->addWidget(m_pChange);
    box->addLayout(row);
    for (const char* text :
         {"Check the \"Protect page with password\" box to force website visitors to log in to see this page. You "
          "must also select a Vorel Web Resources user group, which will control who is able to view the page, and "
          "which passwords they will use.",
          "If the user group is deleted after this site is published, no users will be able to view this page - even "
          "with a password."}) {
        box->addWidget(new VUIWrappedLabel(QString::fromUtf8(text), group));
    }
    layout->addWidget(group);
    layout->addStretch(1);
    connect(m_pProtect, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    // The box was set before the signal was connected, so the first state has to be applied by
    // hand.
    UpdateEnabling();
    return TRUE;
}

void WebSecurityDlg::UpdateEnabling()
{
    const bool on = m_pProtect->isChecked();
    m_pGroupCaption->setEnabled(on);
    m_pGroup->setEnabled(on);
    // The user groups are chosen on the web-resources service's own pages,
    // whose dialog the program does not have yet.
    m_pChange->setEnabled(false);
}

void WebSecurityDlg::OnOK()
{
    // If the widgets were never built, the copy stays as loaded and Apply finds no difference on
    // the same, unchanged page.
    if (!m_pProtect)
        return;
    // Protection needs a group: a ticked box with an empty group name is stored as unprotected.
    m_Security.SetProtected(m_pProtect->isChecked() && !m_Security.GetName().IsEmpty());
}

// The whole set of attributes is compared and sent as one; a spread without page properties is
// passed over.
void WebSecurityDlg::Apply(Spread* spread, WebPagePropertiesCmd& command)
{
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (properties && !m_Security.IsEqual(properties->GetSecurityAttributes()))
        command.SetSecurity(m_Security);
}
