/*
 * Shows the opening wizard page for PayPal alone, with a short text and a sign-up button. The page
 * collects no settings; its part in the wizard is to enable Next and to name the PayPal page as
 * the one that follows.
 */
#include "web/ecommerce/ui/ECommWizIntlStartDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/CPropertySheet.h"
#include "web/ecommerce/ui/ECommReferralFailDlg.h"
#include "web/ecommerce/ui/ECommWizPaypalDlg.h"

namespace {

// String resource that holds the sign-up address.
constexpr UINT kPaypalSignUp = 2197;

} // namespace

ECommWizIntlStartDlg::ECommWizIntlStartDlg() : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("ECommWizIntlStartDlg"));
    setWindowTitle(QStringLiteral("E-Commerce Configuration"));
}

BOOL ECommWizIntlStartDlg::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("PayPal"), this));
    auto* text =
        new QLabel(QStringLiteral("Take payments on your site through your PayPal account. If you have no "
                                  "account yet, sign up now, then enter its details on the next page."),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);
    m_pSignUp = new QPushButton(QStringLiteral("Sign Up Now"), this);
    m_pSignUp->setObjectName(QString::number(IDC_SIGNUP));
    // The address is loaded at the click. If the browser can't be opened, the dialog shows the
    // address under this caption.
    connect(m_pSignUp, &QPushButton::clicked, this, [this] {
        ECommReferralFailDlg::OpenOrShow(LoadResString(kPaypalSignUp), CString(u"Sign Up to PayPal"), this);
    });
    layout->addWidget(m_pSignUp);
    layout->addStretch(1);
    return answer;
}

BOOL ECommWizIntlStartDlg::OnSetActive()
{
    // Next alone is enabled, as no page comes before this one. Without a sheet there are no
    // buttons to set.
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_NEXT);
    return TRUE;
}

LRESULT ECommWizIntlStartDlg::OnWizardNext()
{
    // The next page is named by its dialog id, so the route doesn't rest on the order of the
    // pages.
    return ECommWizPaypalDlg::IDD;
}
