/*
 * Lets the user add or edit one shipping method as a row of five texts: the method name at 0 and
 * its prices at 1 to 4. OnInitDialog fills the boxes from the edited row or from the prices last
 * accepted, and OnOK checks everything before it touches the caller's rows. The rows are held by
 * reference, so they must outlive the dialog.
 */
#include "web/ecommerce/ui/romancart/RomanShippingDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ECommNumberText.h"
#include "web/ecommerce/romancart/RomanShippingFields.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizard.h"

namespace {

const char16_t kSection[] = u"Web";
// The histories and the labels below share one index: price i uses entry i of both and column i +
// 1 of the row.
const char16_t* const kPriceHistories[4] = {u"RomanShippingFirst%d", u"RomanShippingSecond%d",
                                            u"RomanShippingOthers%d", u"RomanShippingMax%d"};
const char* const kPriceLabels[4] = {"First Item:", "Second Item:", "Subsequent Items:",
                                     "Maximum shipping cost for this item:"};

} // namespace

RomanShippingDlg::RomanShippingDlg(std::vector<Row>& rows, int editedRow, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Rows(rows), m_nEditedRow(editedRow)
{
    setObjectName(QStringLiteral("RomanShippingDlg"));
    setWindowTitle(QStringLiteral("Shipping Method"));
}

BOOL RomanShippingDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("You must have configured this shipping method in the RomanCart Product Manager"), this));
    auto* fields = new QFormLayout;
    m_pMethod = new QComboBox(this);
    m_pMethod->setEditable(true);
    for (int method = 1; method <= 10; ++method)
        m_pMethod->addItem(QStringLiteral("shipping%1").arg(method));
    fields->addRow(QStringLiteral("Shipping Method:"), m_pMethod);
    layout->addLayout(fields);
    layout->addWidget(new QLabel(QStringLiteral("Enter the prices for this shipping method:"), this));
    auto* prices = new QFormLayout;
    // An index outside the rows, such as -1, means adding. OnOK repeats this test, so the rows
    // must not change size while the dialog is open.
    const bool editing = m_nEditedRow >= 0 && m_nEditedRow < static_cast<int>(m_Rows.size());
    for (std::size_t i = 0; i < m_Prices.size(); ++i) {
        m_Prices[i] = new QComboBox(this);
        m_Prices[i]->setEditable(true);
        VUIDlgUtils::FillHistory(m_Prices[i], kSection, kPriceHistories[i], VUIDlgUtils::kMaxHistory);
        // When adding, the boxes start with the prices of the last accepted dialog.
        const CString& shown = editing ? m_Rows[static_cast<std::size_t>(m_nEditedRow)][i + 1]
                                       : RomanButtonWizard::Remembered().shippingPrices[i];
        m_Prices[i]->setCurrentText(shown.ToQString());
        prices->addRow(QString::fromUtf8(kPriceLabels[i]), m_Prices[i]);
    }
    layout->addLayout(prices);
    if (editing) {
        m_pMethod->setCurrentText(m_Rows[static_cast<std::size_t>(m_nEditedRow)][0].ToQString());
        // The name identifies the row, so it stays fixed while its prices are edited.
        m_pMethod->setEnabled(false);
    } else {
        // Filling an empty combo box selects its first item, so the text is cleared to make the
        // user choose a method.
        m_pMethod->setCurrentText(QString());
    }
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void RomanShippingDlg::OnOK()
{
    // Trimming and lower case let " Shipping3 " match a row stored as "shipping3".
    const CString method(m_pMethod->currentText().trimmed().toLower());
    int number = 0;
    if (!RomanShippingFields::ReadMethodName(method, number)) {
        VUIDlgUtils::InvalidInput(m_pMethod, IDS_ENTER_METHOD);
        return;
    }
    const bool editing = m_nEditedRow >= 0 && m_nEditedRow < static_cast<int>(m_Rows.size());
    // Only an added method is compared with the rows, as an edited one would find itself.
    if (!editing)
        for (const Row& row : m_Rows)
            if (row[0] == method) {
                MessageBoxService::Show(IDS_METHOD_TAKEN, MB_OK | MB_ICONWARNING, this);
                m_pMethod->setFocus();
                return;
            }
    Row entered;
    entered[0] = method;
    for (std::size_t i = 0; i < m_Prices.size(); ++i) {
        const QString text = m_Prices[i]->currentText().trimmed();
        // A blank price is allowed and stays an empty text in the row.
        if (text.isEmpty())
            continue;
        double price = 0;
        if (!ECommNumberText::ReadNumber(text, price)) {
            VUIDlgUtils::InvalidInput(m_Prices[i], IDS_ENTER_PRICE);
            return;
        }
        // Prices are stored in one money format, however they were typed.
        entered[i + 1] = ECommNumberText::FormatMoney(price);
    }
    // Every early return lies above this point, so a refused entry leaves the rows and the
    // remembered prices as they were.
    if (editing)
        m_Rows[static_cast<std::size_t>(m_nEditedRow)] = entered;
    else
        m_Rows.push_back(entered);
    for (std::size_t i = 0; i < m_Prices.size(); ++i)
        RomanButtonWizard::Remembered().shippingPrices[i] = entered[i + 1];
    VCResourceDialog::OnOK();
}
