#pragma once

#include <QString>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QComboBox;
class QLineEdit;
class QWidget;

// What the e-commerce wizard pages share in reading and showing texts.
class ECommWizardText
{
public:
    enum : UINT
    {
        IDS_NO_COLON = 2255,
        IDS_ENTER_PRICE = 2256,
    };
    static constexpr double kSmallestChoicePrice = 0.01;

    // The history in the box with the current text shown; an empty current
    // text shows the newest entry.
    static void FillHistoryAround(QComboBox* box, const CString& section, const CString& nameFormat,
                                  const CString& current);
    // An editable box of the history showing the current text as it is.
    static QComboBox* MakeHistoryBox(QWidget* parent, const CString& section, const CString& nameFormat,
                                     const CString& current);
    // An amount of money as typed: empty is 0; otherwise the whole trimmed
    // text must be a plain number with "." for decimals ("2,50" is not).
    static bool ReadAmount(const QString& text, double& amount);
    // An option choice whose price travels after its value: the value may
    // hold no colon, the price must be at least 0.01. The price is kept as
    // "%.2f" and put at the top of its history; false (with the message at
    // the box) refuses.
    static bool CheckChoicePrice(QLineEdit* value, QComboBox* priceBox, const CString& section,
                                 const CString& history, CString& price);
    // The leading digits as a number ("123abc" is 123); 0 without any.
    static int ReadLeadingNumber(const QString& text);
};
