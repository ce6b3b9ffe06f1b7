/*
 * Adds a price and a weight box to the base option dialog and keeps both changes packed inside the
 * option's value. SetOption unpacks the value into two members, OnInitDialog shows them, Validate
 * writes them back and GetValue packs them again, so SetOption has to run before the dialog is
 * initialised for its changes to appear.
 */
#include "web/ecommerce/ui/romancart/RomanComboBoxItemDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "web/ecommerce/romancart/RomanOptionValue.h"

namespace {

const char16_t kSection[] = u"Web";
const char16_t kPriceHistory[] = u"RomanPriceMod%d";
const char16_t kWeightHistory[] = u"RomanWeightMod%d";

} // namespace

RomanComboBoxItemDlg::RomanComboBoxItemDlg(QWidget* parent) : WebFormComboBoxItemDlg(IDD, parent)
{
    setObjectName(QStringLiteral("RomanComboBoxItemDlg"));
    setWindowTitle(QStringLiteral("Option"));
}

void RomanComboBoxItemDlg::SetOption(bool addAnother, const CString& name, const CString& value, bool disabled,
                                     bool selected)
{
    const RomanOptionValue unpacked = RomanOptionValue::Unpack(value);
    m_strPrice = unpacked.priceChange;
    m_strWeight = unpacked.weightChange;
    // A choice opens as disabled if either the caller or the marker inside its value says so.
    WebFormComboBoxItemDlg::SetOption(addAnother, name, unpacked.value, disabled || unpacked.excluded, selected);
}

CString RomanComboBoxItemDlg::GetValue() const
{
    return RomanOptionValue::Pack(WebFormComboBoxItemDlg::GetValue(), m_strPrice, m_strWeight, IsDisabled());
}

BOOL RomanComboBoxItemDlg::OnInitDialog()
{
    // The base runs first, because its form layout is searched for and its disabled box connected
    // below.
    const BOOL answer = WebFormComboBoxItemDlg::OnInitDialog();
    m_pPrice = new QComboBox(this);
    m_pWeight = new QComboBox(this);
    for (auto [box, history, shown] : {std::tuple{m_pPrice, kPriceHistory, &m_strPrice},
                                       std::tuple{m_pWeight, kWeightHistory, &m_strWeight}}) {
        box->setEditable(true);
        FillHistory(box, kSection, history);
        box->setCurrentText(shown->ToQString());
    }
    // Below the value.
    if (auto* fields = findChild<QFormLayout*>()) {
        // Row numbers count from 0, and the weight's row 3 relies on the price having just gone in
        // at 2.
        fields->insertRow(2, QStringLiteral("Price: (optional)"), m_pPrice);
        fields->insertRow(3, QStringLiteral("Weight: (optional)"), m_pWeight);
    }
    const auto follow = [this] {
        m_pPrice->setEnabled(!GetDisabledBox()->isChecked());
        m_pWeight->setEnabled(!GetDisabledBox()->isChecked());
    };
    connect(GetDisabledBox(), &QCheckBox::toggled, this, follow);
    // The toggled signal fires only on a change, so the starting state is applied by hand.
    follow();
    return answer;
}

bool RomanComboBoxItemDlg::Validate()
{
    if (!WebFormComboBoxItemDlg::Validate())
        return false;
    // A disabled choice carries no changes, whatever the boxes hold.
    if (IsDisabled())
        return true;
    CString price;
    if (!RomanOptionValue::ReadChange(m_pPrice->currentText(), price)) {
        InvalidInput(m_pPrice, IDS_PRICE_CHANGE);
        return false;
    }
    SaveHistory(price, kSection, kPriceHistory, kMaxHistory, m_pPrice);
    CString weight;
    if (!RomanOptionValue::ReadChange(m_pWeight->currentText(), weight)) {
        InvalidInput(m_pWeight, IDS_WEIGHT_CHANGE);
        return false;
    }
    SaveHistory(weight, kSection, kWeightHistory, kMaxHistory, m_pWeight);
    // Both members change together, only after both boxes were read, so a refused weight leaves
    // the old pair.
    m_strPrice = price;
    m_strWeight = weight;
    return true;
}
