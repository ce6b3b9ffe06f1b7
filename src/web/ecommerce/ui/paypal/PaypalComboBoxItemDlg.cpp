#include "web/ecommerce/ui/paypal/PaypalComboBoxItemDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/ecommerce/ui/ECommWizardText.h"

namespace {

constexpr UINT IDS_SECTION_WEB = 4880;
const char16_t kPriceHistory[] = u"PaypalPrice%d";
constexpr double kSmallestPrice = 0.01;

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
    m_pPrice->setCurrentText(m_strPrice.ToQString());
    // Below the value and its note.
    if (auto* fields = findChild<QFormLayout*>())
        fields->insertRow(4, QStringLiteral("Price:"), m_pPrice);
    const auto follow = [this] { m_pPrice->setEnabled(!GetDisabledBox()->isChecked()); };
    connect(GetDisabledBox(), &QCheckBox::toggled, this, follow);
    follow();
    return answer;
}

bool PaypalComboBoxItemDlg::Validate()
{
    if (!WebFormComboBoxItemDlg::Validate())
        return false;
    if (GetValueEdit()->text().contains(u':')) {
        InvalidInput(GetValueEdit(), IDS_NO_COLON);
        return false;
    }
    double price = 0.0;
    if (!ECommWizardText::ReadAmount(m_pPrice->currentText(), price) || price < kSmallestPrice) {
        InvalidInput(m_pPrice, IDS_ENTER_PRICE);
        return false;
    }
    m_strPrice.Format(u"%.2f", price);
    SaveHistory(m_strPrice, LoadResString(IDS_SECTION_WEB), kPriceHistory, kMaxHistory, m_pPrice);
    return true;
}
