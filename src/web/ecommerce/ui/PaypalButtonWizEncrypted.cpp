/*
 * Takes the pasted code of an encrypted button and stores its parts in the wizard's fields. The
 * user types or pastes into one edit box, and nothing is parsed until Finish. PaypalEncryptedCode
 * then splits the text into the encrypted block and the picture address.
 */
#include "web/ecommerce/ui/PaypalButtonWizEncrypted.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/PaypalEncryptedCode.h"
#include "web/ecommerce/ui/PaypalButtonWizard.h"
#include "web/ecommerce/ui/PaypalCodePaste.h"

PaypalButtonWizEncrypted::PaypalButtonWizEncrypted(PaypalButtonWizard& wizard) : PaypalButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("PaypalButtonWizEncrypted"));
    setWindowTitle(QStringLiteral("Encrypted PayPal Button"));
}

BOOL PaypalButtonWizEncrypted::OnInitDialog()
{
    const BOOL answer = PaypalButtonWizPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Paste the code of an encrypted button from the PayPal button "
                                                "generator:"),
                                 this));
    m_pCode = new QPlainTextEdit(this);
    layout->addWidget(m_pCode, 1);
    m_pPaste = new QPushButton(QStringLiteral("&Paste"), this);
    connect(m_pPaste, &QPushButton::clicked, this, [this] { PaypalCodePaste::PasteInto(*m_pCode); });
    layout->addWidget(m_pPaste);
    return answer;
}

LRESULT PaypalButtonWizEncrypted::OnWizardBack()
{
    // Names the start page outright, so Back does not depend on the order of the pages in the
    // sheet.
    return PaypalButtonWizard::StartPage;
}

BOOL PaypalButtonWizEncrypted::OnWizardFinish()
{
    // The parts are read into locals first, so code that cannot be read leaves the wizard's fields
    // as they were. Returning FALSE keeps the wizard open with the message at the edit box.
    CString encrypted;
    CString picture;
    if (!PaypalEncryptedCode::Read(CString(m_pCode->toPlainText()), encrypted, picture)) {
        VUIDlgUtils::InvalidInput(m_pCode, IDS_UNREADABLE);
        return FALSE;
    }
    m_Wizard.GetFields().m_strEncrypted = encrypted;
    m_Wizard.GetFields().m_strPictureUrl = picture;
    return TRUE;
}
