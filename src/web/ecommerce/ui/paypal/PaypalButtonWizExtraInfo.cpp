/*
 * Shows the address choice and the optional question, and writes both to the wizard's fields and
 * to the remembered settings when the page is checked. The controls are built once from the stored
 * values, while the question's availability is worked out again at each activation from the
 * wizard's current kind.
 */
#include "web/ecommerce/ui/paypal/PaypalButtonWizExtraInfo.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/ui/ECommOptionText.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"

namespace {

const char16_t kSection[] = u"Web";
const char16_t kQuestionHistory[] = u"PaypalQuestion%d";

} // namespace

PaypalButtonWizExtraInfo::PaypalButtonWizExtraInfo(PaypalButtonWizard& wizard)
    : PaypalButtonWizPage(IDD, wizard)
{
    setObjectName(QStringLiteral("PaypalButtonWizExtraInfo"));
    setWindowTitle(QStringLiteral("Extra Customer Information"));
}

BOOL PaypalButtonWizExtraInfo::OnInitDialog()
{
    const BOOL answer = PaypalButtonWizPage::OnInitDialog();
    const PaypalExtraInfoFields& extra = m_Wizard.GetFields().m_ExtraInfo;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Shipping address:"), this));
    m_pAddress = new QComboBox(this);
    m_pAddress->addItems({QStringLiteral("Customer prompted for address"),
                          QStringLiteral("Don't prompt for address"),
                          QStringLiteral("Customer required to enter an address")});
    m_pAddress->setCurrentIndex(extra.m_nAddress);
    layout->addWidget(m_pAddress);
    m_pQuestionPrompt = new QLabel(QStringLiteral("Extra question for the customer (optional):"), this);
    layout->addWidget(m_pQuestionPrompt);
    m_pQuestion = new QComboBox(this);
    m_pQuestion->setEditable(true);
    VUIDlgUtils::FillHistory(m_pQuestion, kSection, kQuestionHistory);
    // Set after the history is filled, since adding entries to an empty combo box selects the
    // first one and would otherwise show it in place of the stored question.
    m_pQuestion->setCurrentText(extra.m_strQuestion.ToQString());
    layout->addWidget(m_pQuestion);
    layout->addStretch(1);
    return answer;
}

BOOL PaypalButtonWizExtraInfo::OnSetActive()
{
    // Asked here and not in OnInitDialog, because the kind can differ from one activation to the
    // next while the controls stay the same.
    const bool question = PaypalKinds::AllowsQuestion(m_Wizard.GetKind());
    m_pQuestionPrompt->setEnabled(question);
    m_pQuestion->setEnabled(question);
    m_Wizard.SetButtonsFor(IDD);
    return TRUE;
}

bool PaypalButtonWizExtraInfo::Check()
{
    // Works on a copy, so a question that fails the length check leaves the wizard's fields
    // untouched.
    PaypalExtraInfoFields extra = m_Wizard.GetFields().m_ExtraInfo;
    // A combo box without a selection reports -1, which is stored as 0, the first choice.
    extra.m_nAddress = std::max(0, m_pAddress->currentIndex());
    PaypalExtraInfoFields& remembered = PaypalButtonWizard::Remembered().m_ExtraInfo;
    // For a kind without a question the box is not read, and both the stored and the remembered
    // question keep their earlier text.
    if (PaypalKinds::AllowsQuestion(m_Wizard.GetKind())) {
        if (!ECommOptionText::ReadLimited(m_pQuestion, extra.m_strQuestion,
                                          PaypalExtraInfoFields::kMaxQuestion))
            return false;
        VUIDlgUtils::SaveHistory(extra.m_strQuestion, kSection, kQuestionHistory, VUIDlgUtils::kMaxHistory,
                                 m_pQuestion);
        remembered.m_strQuestion = extra.m_strQuestion;
    }
    remembered.m_nAddress = extra.m_nAddress;
    m_Wizard.GetFields().m_ExtraInfo = extra;
    return true;
}
