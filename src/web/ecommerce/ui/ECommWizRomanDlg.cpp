/*
 * Collects the RomanCart settings on a wizard page: store id, currency, basket window and the
 * Advanced Tax choice. OnInitDialog turns the held values into controls, and OnWizardFinish turns
 * them back once the store id reads as a number other than zero. Zero stands for "no store id" in
 * both directions: it is shown as an empty box and refused as input.
 */
#include "web/ecommerce/ui/ECommWizRomanDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ui/ECommWizStartDlg.h"
#include "web/ecommerce/ui/ECommWizardText.h"

namespace {

const char16_t kSection[] = u"Web";
const char16_t kHistory[] = u"RomanStoreId%d";

} // namespace

ECommWizRomanDlg::ECommWizRomanDlg() : CPropertyPage(IDD)
{
    setObjectName(QStringLiteral("ECommWizRomanDlg"));
    setWindowTitle(QStringLiteral("RomanCart Configuration"));
}

BOOL ECommWizRomanDlg::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pStoreId = new QComboBox(this);
    m_pStoreId->setEditable(true);
    m_pStoreId->setObjectName(QString::number(IDC_STORE_ID));
    // Stays empty for a store id of 0, so a new page doesn't suggest "0" as an id.
    CString storeId;
    if (m_nStoreId)
        storeId.Format(u"%d", m_nStoreId);
    ECommWizardText::FillHistoryAround(m_pStoreId, kSection, kHistory, storeId);
    fields->addRow(QStringLiteral("RomanCart store ID:"), m_pStoreId);
    m_pCurrency = new QComboBox(this);
    m_pCurrency->setEditable(true);
    m_pCurrency->setObjectName(QString::number(IDC_CURRENCY));
    // The currencies come as one resource string split at semicolons. Empty parts are dropped, so
    // "A;;B;" gives two entries, "A" and "B".
    for (const QString& symbol : LoadResString(IDS_CURRENCIES).ToQString().split(u';', Qt::SkipEmptyParts))
        m_pCurrency->addItem(symbol);
    // A held currency wins even when the list lacks it, since the box is editable. The first entry
    // is the default only when none is held.
    if (!m_strCurrency.IsEmpty())
        m_pCurrency->setCurrentText(m_strCurrency.ToQString());
    else if (m_pCurrency->count() > 0)
        m_pCurrency->setCurrentIndex(0);
    fields->addRow(QStringLiteral("Currency:"), m_pCurrency);
    layout->addLayout(fields);
    m_pSameWindow = new QRadioButton(QStringLiteral("Show shopping basket in same window"), this);
    m_pSameWindow->setObjectName(QString::number(IDC_SAME_WINDOW));
    m_pNewWindow = new QRadioButton(QStringLiteral("Show shopping basket in a separate window"), this);
    m_pNewWindow->setObjectName(QString::number(IDC_NEW_WINDOW));
    (m_bNamedWindow ? m_pNewWindow : m_pSameWindow)->setChecked(true);
    layout->addWidget(m_pSameWindow);
    layout->addWidget(m_pNewWindow);
    m_pAdvancedTax = new QCheckBox(QStringLiteral("My cart uses Advanced Tax"), this);
    m_pAdvancedTax->setObjectName(QString::number(IDC_ADVANCED_TAX));
    m_pAdvancedTax->setChecked(m_bAdvancedTax);
    layout->addWidget(m_pAdvancedTax);
    layout->addStretch(1);
    return answer;
}

BOOL ECommWizRomanDlg::OnSetActive()
{
    // Back leads to the provider choice and Finish ends the wizard, as no page follows.
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

LRESULT ECommWizRomanDlg::OnWizardBack()
{
    return ECommWizStartDlg::IDD;
}

BOOL ECommWizRomanDlg::OnWizardFinish()
{
    const CString text(m_pStoreId->currentText().trimmed());
    VUIDlgUtils::SaveHistory(text, kSection, kHistory, VUIDlgUtils::kMaxHistory, m_pStoreId);
    // The history above gets the text as typed, while the setting is the number read from it.
    const int storeId = ECommWizardText::ReadLeadingNumber(text.ToQString());
    // Zero marks a text without a usable id, so a typed "0" is refused as well.
    if (storeId == 0) {
        VUIDlgUtils::InvalidInput(m_pStoreId, IDS_ENTER_STORE_ID);
        return FALSE;
    }
    // From here the page can't refuse any more, so the four members always change together.
    m_nStoreId = storeId;
    // Taken as it stands in the box, so a currency the user typed is kept as well as a listed one.
    m_strCurrency = CString(m_pCurrency->currentText());
    m_bAdvancedTax = m_pAdvancedTax->isChecked();
    m_bNamedWindow = m_pNewWindow->isChecked();
    return TRUE;
}
