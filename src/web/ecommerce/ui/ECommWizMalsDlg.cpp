/*
 * Collects the settings of a Mal's cart on a wizard page: store id, server and cart window. The
 * public members carry the values in and out: OnInitDialog fills the controls from them, and
 * OnWizardFinish writes them back once both texts are present. The last accepted server is also
 * kept in the user's registry settings, where the next page object finds it as its default.
 */
#include "web/ecommerce/ui/ECommWizMalsDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/links/ECommProviderHosts.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ui/ECommWizStartDlg.h"
#include "web/ecommerce/ui/ECommWizardText.h"

namespace {

const char16_t kSection[] = u"Web";
const char16_t kHistory[] = u"MalsStoreId%d";
const char16_t kDefaultServer[] = u"MalsDomain";
// Mirrors are numbered from 1, so the server list has 13 entries with the main host in front.
constexpr int kMirrors = 12;

} // namespace

ECommWizMalsDlg::ECommWizMalsDlg() : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("ECommWizMalsDlg"));
    setWindowTitle(QStringLiteral("Mal's E-Commerce Configuration"));
    // Only a starting value: the member is public and can be replaced until OnInitDialog copies it
    // into the box. With no registry it stays empty.
    if (VCRegistry* registry = VCAppRegistry::User())
        m_strServer = registry->GetString(kSection, kDefaultServer);
}

BOOL ECommWizMalsDlg::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pUserId = new QComboBox(this);
    m_pUserId->setEditable(true);
    m_pUserId->setObjectName(QString::number(IDC_USER_ID));
    ECommWizardText::FillHistoryAround(m_pUserId, kSection, kHistory, m_strUserId);
    fields->addRow(QStringLiteral("Enter your Mal's store id:"), m_pUserId);
    m_pServer = new QComboBox(this);
    m_pServer->setEditable(true);
    m_pServer->setObjectName(QString::number(IDC_SERVER));
    m_pServer->addItem(ECommProviderHosts::MalsMainHost().ToQString());
    for (int mirror = 1; mirror <= kMirrors; ++mirror)
        m_pServer->addItem(ECommProviderHosts::MalsMirrorHost(mirror).ToQString());
    // The box is editable, so a server that is not among the listed hosts is shown as well.
    m_pServer->setCurrentText(m_strServer.ToQString());
    fields->addRow(QStringLiteral("Enter the domain name for your cart:"), m_pServer);
    layout->addLayout(fields);
    m_pSameWindow = new QRadioButton(QStringLiteral("Show shopping cart in same window"), this);
    m_pSameWindow->setObjectName(QString::number(IDC_SAME_WINDOW));
    m_pNewWindow = new QRadioButton(QStringLiteral("Show shopping cart in a separate window"), this);
    m_pNewWindow->setObjectName(QString::number(IDC_NEW_WINDOW));
    (m_bNamedWindow ? m_pNewWindow : m_pSameWindow)->setChecked(true);
    layout->addWidget(m_pSameWindow);
    layout->addWidget(m_pNewWindow);
    layout->addStretch(1);
    return answer;
}

BOOL ECommWizMalsDlg::OnSetActive()
{
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

LRESULT ECommWizMalsDlg::OnWizardBack()
{
    // Goes back to the page where the provider is chosen.
    return ECommWizStartDlg::IDD;
}

BOOL ECommWizMalsDlg::OnWizardFinish()
{
    // Trimmed first, so a text of spaces counts as empty in the check below.
    const CString userId(m_pUserId->currentText().trimmed());
    const CString server(m_pServer->currentText().trimmed());
    VUIDlgUtils::SaveHistory(userId, kSection, kHistory, VUIDlgUtils::kMaxHistory, m_pUserId);
    if (userId.IsEmpty() || server.IsEmpty()) {
        // One message covers both fields. The store id box is named when it is empty, even if the
        // server is missing too; otherwise the server box is.
        VUIDlgUtils::InvalidInput(userId.IsEmpty() ? static_cast<QWidget*>(m_pUserId) : m_pServer,
                                  IDS_ENTER_BOTH);
        return FALSE;
    }
    // Reached only with both texts present, so an empty server never replaces the stored default.
    if (VCRegistry* registry = VCAppRegistry::User())
        registry->Set(kSection, kDefaultServer, server);
    // The members change together after the check; a refused finish leaves the earlier values in
    // place.
    m_strUserId = userId;
    m_strServer = server;
    m_bNamedWindow = m_pNewWindow->isChecked();
    return TRUE;
}
