#pragma once

#include <QString>

#include "platform/mfc/CString.h"

// How the carts' amounts and counts are read from what a user typed or a
// stored field holds, the same in every locale, and how they are written.
class ECommNumberText
{
public:
    // The whole trimmed text must be a plain, finite number with "." for
    // decimals ("2,50", "2.50x", "inf" and an empty text are not). Double
    // precision, so cents stay right above 131,072.
    static bool ReadNumber(const QString& text, double& value);
    // A count as the start of the text gives it (blanks, a sign, digits:
    // "3 items" is 3); false without digits.
    static bool ReadLeadingInteger(const QString& text, int& value);
    // An unsigned whole number: the whole trimmed text digits only.
    static bool ReadUnsigned(const QString& text, int& value);
    // The leading count, or 0 without one.
    static int IntegerValue(const QString& text);
    // Money: two decimals.
    static CString FormatMoney(double amount);
    // Counts and lengths.
    static CString FormatCount(int count);
};
