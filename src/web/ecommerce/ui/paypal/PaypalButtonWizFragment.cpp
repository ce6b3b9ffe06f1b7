/*
 * Accepts any pasted text that is not empty, normalises its line ends on Finish and keeps it in
 * the page. Create then builds the drawing object from that stored copy, so it must follow a
 * successful Finish to carry the code.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizFragment.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"
#include "web/ecommerce/ui/paypal/PaypalCodePaste.h"
#include "web/objects/HTMLFragmentObject.h"

PaypalButtonWizFragment::PaypalButtonWizFragment(PaypalButtonWizard& wizard)
    : PaypalButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("PaypalButtonWizFragment"));
    setWindowTitle(QStringLiteral("PayPal Code Fragment"));
}

BOOL PaypalButtonWizFragment::OnInitDialog()
{
    const BOOL answer = PaypalButtonWizPage::OnInitDialog();
    PaypalCodePaste::BuildControls(*this, QStringLiteral("Paste the code from the PayPal button generator:"),
                                   m_pCode, m_pPaste);
    return answer;
}

LRESULT PaypalButtonWizFragment::OnWizardBack()
{
    return PaypalButtonWizard::StartPage;
}

CString PaypalButtonWizFragment::WindowsLineEnds(const CString& code)
{
    CString text(code);
    // Carriage returns go first, or an existing "\r\n" would become "\r\r\n". So "a\r\nb" turns
    // into "a\nb" and back into "a\r\nb".
    text.Replace(CString(u"\r"), CString());
    text.Replace(CString(u"\n"), CString(u"\r\n"));
    return text;
}

BOOL PaypalButtonWizFragment::OnWizardFinish()
{
    const CString code(m_pCode->toPlainText());
    if (code.IsEmpty()) {
        VUIDlgUtils::InvalidInput(m_pCode, IDS_PASTE_CODE);
        return FALSE;
    }
    m_strCode = WindowsLineEnds(code);
    return TRUE;
}

DrawObject* PaypalButtonWizFragment::Create() const
{
    // The page keeps no pointer to the new object, so the caller takes it over.
    auto* fragment = new HTMLFragmentObject;
    fragment->SetCode(m_strCode);
    return fragment;
}
