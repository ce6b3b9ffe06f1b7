#include "web/ecommerce/ui/ECommWizardText.h"

#include <cmath>
#include <limits>

#include <QComboBox>

#include "platform/ui/VUIDlgUtils.h"

void ECommWizardText::FillHistoryAround(QComboBox* box, const CString& section, const CString& nameFormat,
                                        const CString& current)
{
    VUIDlgUtils::FillHistory(box, section, nameFormat);
    if (!current.IsEmpty())
        box->setCurrentText(current.ToQString());
    else if (box->count() > 0)
        box->setCurrentIndex(0);
}

bool ECommWizardText::ReadAmount(const QString& text, double& amount)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        amount = 0.0;
        return true;
    }
    bool ok = false;
    // Locale-independent, and without group separators.
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    amount = value;
    return true;
}

int ECommWizardText::ReadLeadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qint64 number = 0;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            break;
        number = number * 10 + (c.unicode() - u'0');
        if (number > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return static_cast<int>(number);
}
