/*
 * Fills history boxes and turns typed text into amounts and whole numbers for the wizard pages.
 * CheckChoicePrice builds on ReadAmount and adds the rules for an option's value and price; the
 * other methods stand alone. The class keeps no state, so results go back through return values,
 * reference parameters and the boxes.
 */
#include "web/ecommerce/ui/ECommWizardText.h"

#include <cmath>
#include <limits>

#include <QComboBox>
#include <QLineEdit>

#include "platform/mfc/StringFormat.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/ecommerce/ECommNumberText.h"

void ECommWizardText::FillHistoryAround(QComboBox* box, const CString& section, const CString& nameFormat,
                                        const CString& current)
{
    VUIDlgUtils::FillHistory(box, section, nameFormat);
    // With an empty current text and no history the box is left as FillHistory made it.
    if (!current.IsEmpty())
        box->setCurrentText(current.ToQString());
    else if (box->count() > 0)
        box->setCurrentIndex(0);
}

QComboBox* ECommWizardText::MakeHistoryBox(QWidget* parent, const CString& section, const CString& nameFormat,
                                           const CString& current)
{
    auto* box = new QComboBox(parent);
    // Must come before setCurrentText, which on a box that is not editable can only select an
    // existing entry.
    box->setEditable(true);
    VUIDlgUtils::FillHistory(box, section, nameFormat);
    box->setCurrentText(current.ToQString());
    return box;
}

bool ECommWizardText::ReadAmount(const QString& text, double& amount)
{
    if (text.trimmed().isEmpty()) {
        amount = 0.0;
        return true;
    }
    return ECommNumberText::ReadNumber(text, amount);
}

int ECommWizardText::ReadLeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qint64 number = 0;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            break;
        number = number * 10 + (c.unicode() - u'0');
        // Testing after each digit keeps the 64-bit sum from overflowing however long the text is:
        // "2147483648" gives 2147483647. A sign is no digit, so "-5" gives 0.
        if (number > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return static_cast<int>(number);
}

bool ECommWizardText::CheckChoicePrice(QLineEdit* value, QComboBox* priceBox, const CString& section,
                                       const CString& history, CString& price)
{
    if (value->text().contains(u':')) {
        VUIDlgUtils::InvalidInput(value, IDS_NO_COLON);
        return false;
    }
    double amount = 0.0;
    // An empty price reads as 0 and is refused here for being below the minimum. The caller's
    // price is written only after both checks pass, so 2.5 becomes "2.50" and a refusal leaves the
    // old text.
    if (!ReadAmount(priceBox->currentText(), amount) || amount < kSmallestChoicePrice) {
        VUIDlgUtils::InvalidInput(priceBox, IDS_ENTER_PRICE);
        return false;
    }
    price.Format(u"%.2f", amount);
    VUIDlgUtils::SaveHistory(price, section, history, VUIDlgUtils::kMaxHistory, priceBox);
    return true;
}
