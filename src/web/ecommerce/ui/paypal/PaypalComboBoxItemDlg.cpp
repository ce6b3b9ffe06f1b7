/*
 * Edits one choice whose stored value joins a value and a price with a colon. SetOption() splits
 * the two before the dialog opens, OnInitDialog() shows the price in its own box, and GetValue()
 * joins them again.
 */
#include "web/ecommerce/ui/paypal/PaypalComboBoxItemDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "platform/common/ResourceStrings.h"
#include "web/ecommerce/ui/ECommWizardText.h"

namespace {

constexpr UINT IDS_SECTION_WEB = 4880;
const char16_t kPriceHistory[] = u"PaypalPrice%d";

} // namespace

PaypalComboBoxItemDlg::PaypalComboBoxItemDlg(QWidget* parent) : WebFormComboBoxItemDlg(IDD, parent)
{
    setObjectName(QStringLiteral("PaypalComboBoxItemDlg"));
    setWindowTitle(QStringLiteral("Option"));
}

void PaypalComboBoxItemDlg::SetOption(bool addAnother, const CString& name, const CString& value,
                                      bool disabled, bool selected)
{
    CString own = value;
    m_strPrice.Empty();
    if (!value.IsEmpty()) {
        // The first colon splits: "Large:2.50" gives 5, so "Large" and "2.50". A value without a
        // colon gets the price "1.00", and an empty value gets no price.
        const int colon = value.Find(u':');
        if (colon < 0) {
            m_strPrice = u"1.00";
        } else {
            own = value.Left(colon);
            m_strPrice = value.Mid(colon + 1);
        }
    }
    WebFormComboBoxItemDlg::SetOption(addAnother, name, own, disabled, selected);
}

CString PaypalComboBoxItemDlg::GetValue() const
{
    return WebFormComboBoxItemDlg::GetValue() + u":" + m_strPrice;
}

BOOL PaypalComboBoxItemDlg::OnInitDialog()
{
    const BOOL answer = WebFormComboBoxItemDlg::OnInitDialog();
    m_pPrice = new QComboBox(this);
    m_pPrice->setEditable(true);
    m_pPrice->setObjectName(QString::number(IDC_PRICE));
    FillHistory(m_pPrice, LoadResString(IDS_SECTION_WEB), kPriceHistory);
    // Set after the history is filled, so that the box shows this choice's price.
    m_pPrice->setCurrentText(m_strPrice.ToQString());
    // Below the value and its note.
    if (auto* fields = findChild<QFormLayout*>())
        fields->insertRow(4, QStringLiteral("Price:"), m_pPrice);
    // The price box is greyed while the choice is disabled; the direct call below sets the state
    // for the start.
    const auto follow = [this] { m_pPrice->setEnabled(!GetDisabledBox()->isChecked()); };
    connect(GetDisabledBox(), &QCheckBox::toggled, this, follow);
    follow();
    return answer;
}

bool PaypalComboBoxItemDlg::Validate()
{
    // The price is checked only once the shared fields have passed.
    if (!WebFormComboBoxItemDlg::Validate())
        return false;
    return ECommWizardText::CheckChoicePrice(GetValueEdit(), m_pPrice, LoadResString(IDS_SECTION_WEB), kPriceHistory,
                                             m_strPrice);
}
