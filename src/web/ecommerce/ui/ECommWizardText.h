#pragma once

#include <QString>

#include "platform/mfc/CString.h"

class QComboBox;
class QWidget;

// What the e-commerce wizard pages share in reading and showing texts.
class ECommWizardText
{
public:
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
    // The leading digits as a number ("123abc" is 123); 0 without any.
    static int ReadLeadingNumber(const QString& text);
};
