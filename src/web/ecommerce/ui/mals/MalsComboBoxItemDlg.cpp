/*
 * Extends the list choice dialog with a price and optional shipping units. All three parts travel
 * in one value string, separated by colons: SetOption splits it, the boxes show the parts,
 * Validate stores what was typed, and GetValue joins them again.
 */
#include "web/ecommerce/ui/mals/MalsComboBoxItemDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "web/ecommerce/mals/MalsItemFields.h"
#include "web/ecommerce/ui/ECommWizardText.h"

namespace {

const char16_t kSection[] = u"Web";
const char16_t kPriceHistory[] = u"MalsPrice%d";
const char16_t kUnitsHistory[] = u"MalsShippingUnits%d";

} // namespace

MalsComboBoxItemDlg::MalsComboBoxItemDlg(QWidget* parent) : WebFormComboBoxItemDlg(IDD, parent)
{
    setObjectName(QStringLiteral("MalsComboBoxItemDlg"));
    setWindowTitle(QStringLiteral("Option"));
}

// With "red:5.00:2" the colons are at 3 and 8, so own becomes "red", the price is the four
// characters from 4, "5.00", and the units are "2". Only own goes to the base dialog.
void MalsComboBoxItemDlg::SetOption(bool addAnother, const CString& name, const CString& value, bool disabled,
                                    bool selected)
{
    CString own = value;
    if (value.IsEmpty()) {
        m_strPrice.Empty();
        m_strUnits.Empty();
    } else if (const int first = value.Find(u':'); first >= 0) {
        own = value.Left(first);
        const int second = value.Find(u':', first + 1);
        if (second < 0) {
            m_strPrice = value.Mid(first + 1);
        } else {
            m_strPrice = value.Mid(first + 1, second - first - 1);
            m_strUnits = value.Mid(second + 1);
        }
    } else {
        // A choice that never had a price keeps its value; the price is
        // asked for.
        m_strPrice.Empty();
    }
    WebFormComboBoxItemDlg::SetOption(addAnother, name, own, disabled, selected);
}

CString MalsComboBoxItemDlg::GetValue() const
{
    // The first colon is written even when the price is empty, the second only with units:
    // "red:5.00" or "red:5.00:2".
    CString value = WebFormComboBoxItemDlg::GetValue() + u":" + m_strPrice;
    if (!m_strUnits.IsEmpty())
        value += u":" + m_strUnits;
    return value;
}

BOOL MalsComboBoxItemDlg::OnInitDialog()
{
    const BOOL answer = WebFormComboBoxItemDlg::OnInitDialog();
    m_pPrice = new QComboBox(this);
    m_pUnits = new QComboBox(this);
    m_pPrice->setObjectName(QString::number(IDC_PRICE));
    m_pUnits->setObjectName(QString::number(IDC_UNITS));
    for (auto [box, history, shown] : {std::tuple{m_pPrice, kPriceHistory, &m_strPrice},
                                       std::tuple{m_pUnits, kUnitsHistory, &m_strUnits}}) {
        box->setEditable(true);
        FillHistory(box, kSection, history);
        // Set after the history is filled, so the choice's own text is what shows. SetOption must
        // therefore run before the dialog opens.
        box->setCurrentText(shown->ToQString());
    }
    // Below the value and its note.
    if (auto* fields = findChild<QFormLayout*>()) {
        // These positions count the rows of the base dialog's form, so a row added there would
        // shift them.
        fields->insertRow(4, QStringLiteral("Price:"), m_pPrice);
        fields->insertRow(5, QStringLiteral("Shipping Units: (optional)"), m_pUnits);
    }
    const auto follow = [this] {
        m_pPrice->setEnabled(!GetDisabledBox()->isChecked());
        m_pUnits->setEnabled(!GetDisabledBox()->isChecked());
    };
    connect(GetDisabledBox(), &QCheckBox::toggled, this, follow);
    // The signal reports only changes, so the first state is applied by hand.
    follow();
    return answer;
}

bool MalsComboBoxItemDlg::Validate()
{
    // Checks run in the order base, price, units, and the first failure keeps the dialog open.
    if (!WebFormComboBoxItemDlg::Validate())
        return false;
    if (!ECommWizardText::CheckChoicePrice(GetValueEdit(), m_pPrice, kSection, kPriceHistory, m_strPrice))
        return false;
    // Units that are not a number would be dropped without a word.
    CString units;
    if (!MalsItemFields::ReadShippingUnits(m_pUnits->currentText(), units)) {
        InvalidInput(m_pUnits, IDS_ENTER_NUMBER);
        return false;
    }
    // Stored only after the check has passed; empty units are accepted but kept out of the
    // history.
    m_strUnits = units;
    if (!units.IsEmpty())
        SaveHistory(units, kSection, kUnitsHistory, kMaxHistory, m_pUnits);
    return true;
}
