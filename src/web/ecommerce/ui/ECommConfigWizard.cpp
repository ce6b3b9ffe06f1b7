/*
 * Collects the cart settings in a set of pages and turns them into one document command. DoModal
 * adds the pages, fills them from the document's configuration, runs the sheet and, after Finish,
 * applies what the pages hold. The page members are the working copy until then. An install-wide
 * setting can fix the provider to PayPal, which changes both the page shown first and the provider
 * applied.
 */
#include "web/ecommerce/ui/ECommConfigWizard.h"

#include "commands/CmdTransaction.h"
#include "commands/ECommEditConfigCmd.h"
#include "document/DornelDoc.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CWinApp.h"
#include "web/ecommerce/ui/ECommWizIntlStartDlg.h"
#include "web/ecommerce/ui/ECommWizMalsDlg.h"
#include "web/ecommerce/ui/ECommWizPaypalDlg.h"
#include "web/ecommerce/ui/ECommWizRomanDlg.h"
#include "web/ecommerce/ui/ECommWizStartDlg.h"

namespace {

constexpr UINT kHelpContext = 1;
constexpr int kInstallScope = 2;

} // namespace

// The PayPal page is handed this wizard while m_pRoman and m_pMals are still null, so its
// constructor must not ask for those pages. The document and the PayPal-only flag are already set,
// being declared earlier.
ECommConfigWizard::ECommConfigWizard(DornelDoc* document, QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent), m_pDocument(document), m_bPaypalOnly(GetConfigType() != 0),
      m_pStart(std::make_unique<ECommWizStartDlg>()), m_pIntlStart(std::make_unique<ECommWizIntlStartDlg>()),
      m_pPaypal(std::make_unique<ECommWizPaypalDlg>(*this)), m_pRoman(std::make_unique<ECommWizRomanDlg>()),
      m_pMals(std::make_unique<ECommWizMalsDlg>())
{
    setObjectName(QStringLiteral("ECommConfigWizard"));
}

ECommConfigWizard::~ECommConfigWizard()
{
    // The pages go before the sheet that shows them.
    m_pMals.reset();
    m_pRoman.reset();
    m_pPaypal.reset();
    m_pIntlStart.reset();
    m_pStart.reset();
}

int ECommConfigWizard::GetConfigType()
{
    VCRegistry* install = VCAppRegistry::Instance()->GetRegistry(kInstallScope);
    // Without an install registry the answer is 0, the full choice of providers.
    return install ? install->GetInt(CString(u"Misc"), CString(u"EcommConfigType"), 0) : 0;
}

INT_PTR ECommConfigWizard::RunECommConfigWizard(DornelDoc* document)
{
    ECommConfigWizard wizard(document, nullptr);
    return wizard.DoModal();
}

void ECommConfigWizard::FillPages()
{
    const ECommConfigInfo* config = m_pDocument ? m_pDocument->GetECommConfig() : nullptr;
    if (!config)
        return;
    m_pStart->SetProvider(config->m_nProvider);
    m_pPaypal->m_strAddress = config->m_strPaypalEmail;
    m_pPaypal->m_dCharge = config->m_dPaypalCartHandling;
    m_pPaypal->m_bSandbox = config->m_bSandbox;
    // One stored flag feeds all three provider pages; ApplyChoice takes it back from the chosen
    // provider's page alone.
    m_pPaypal->m_bNamedWindow = config->m_bNamedWindow;
    m_pRoman->m_nStoreId = config->m_nRomanStoreId;
    m_pRoman->m_strCurrency = config->m_strRomanCurrency;
    m_pRoman->m_bNamedWindow = config->m_bNamedWindow;
    m_pRoman->m_bAdvancedTax = config->m_bRomanAdvancedTax;
    m_pMals->m_strUserId = config->m_strMalStoreId;
    m_pMals->m_strServer = config->m_strMalsDomain;
    m_pMals->m_bNamedWindow = config->m_bNamedWindow;
}

INT_PTR ECommConfigWizard::DoModal()
{
    SetWizardMode();
    AddPage(m_pStart.get());
    AddPage(m_pIntlStart.get());
    AddPage(m_pPaypal.get());
    AddPage(m_pRoman.get());
    AddPage(m_pMals.get());
    FillPages();
    // These are positions in the AddPage order above: 0 is the start page, 1 the international
    // one. Reordering the pages means changing them too.
    SetActivePage(m_bPaypalOnly ? 1 : 0);
    const INT_PTR result = VUIPropSheet::DoModal();
    if (result != ID_WIZFINISH)
        return result;
    ApplyChoice();
    return result;
}

void ECommConfigWizard::ApplyChoice()
{
    if (!m_pDocument || !m_pDocument->GetECommConfig())
        return;
    // The program keeps no usage counters, so the choice is not counted.
    const int provider = m_bPaypalOnly ? int(ECommActionInfo::PayPal) : m_pStart->GetProvider();
    Kernel::CPtr<ECommEditConfigCmd> command(new ECommEditConfigCmd(m_pDocument));
    command->SetProvider(provider);
    switch (provider) {
    case ECommActionInfo::PayPal:
        command->SetPaypal(m_pPaypal->m_strAddress, m_pPaypal->m_dCharge, m_pPaypal->m_bSandbox,
                           m_pPaypal->m_bNamedWindow);
        break;
    case ECommActionInfo::Roman:
        command->SetRomanCart(m_pRoman->m_nStoreId, m_pRoman->m_strCurrency, m_pRoman->m_bNamedWindow,
                              m_pRoman->m_bAdvancedTax);
        break;
    case ECommActionInfo::Mals:
        command->SetMals(m_pMals->m_strUserId, m_pMals->m_strServer, m_pMals->m_bNamedWindow);
        break;
    // A number without a case here still reaches the command through SetProvider, with no account
    // settings beside it.
    default:
        break;
    }
    CmdTransaction transaction(m_pDocument, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
}

void ECommConfigWizard::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(HelpTopic, kHelpContext);
}
