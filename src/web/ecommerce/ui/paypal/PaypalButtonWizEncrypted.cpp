/*
 * Takes pasted PayPal button code and, on Finish, splits it into the encrypted part and the
 * picture address, which go into the wizard's shared fields. The edit box and paste button are
 * built by the helper that the code fragment page also uses.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizEncrypted.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/paypal/PaypalEncryptedCode.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"
#include "web/ecommerce/ui/paypal/PaypalCodePaste.h"

PaypalButtonWizEncrypted::PaypalButtonWizEncrypted(PaypalButtonWizard& wizard)
    : PaypalButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("PaypalButtonWizEncrypted"));
    setWindowTitle(QStringLiteral("Encrypted PayPal Button"));
}

BOOL PaypalButtonWizEncrypted::OnInitDialog()
{
    const BOOL answer = PaypalButtonWizPage::OnInitDialog();
    PaypalCodePaste::BuildControls(
        *this, QStringLiteral("Paste the code of an encrypted button from the PayPal button generator:"),
        m_pCode, m_pPaste);
    return answer;
}

LRESULT PaypalButtonWizEncrypted::OnWizardBack()
{
    return PaypalButtonWizard::StartPage;
}

BOOL PaypalButtonWizEncrypted::OnWizardFinish()
{
    CString encrypted;
    CString picture;
    // Both results land in locals first, so code that cannot be read leaves the wizard's fields as
    // they were and keeps the page open.
    if (!PaypalEncryptedCode::Read(CString(m_pCode->toPlainText()), encrypted, picture)) {
        VUIDlgUtils::InvalidInput(m_pCode, IDS_UNREADABLE);
        return FALSE;
    }
    m_Wizard.GetFields().m_strEncrypted = encrypted;
    m_Wizard.GetFields().m_strPictureUrl = picture;
    return TRUE;
}
