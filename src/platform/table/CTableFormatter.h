#pragma once

#include <QLocale>

#include "platform/mfc/CString.h"

namespace Table {

// Numbers in cells: formulas and stored forms read and write them without
// the user's locale; what a cell shows follows the locale taken at the
// last UpdateLocale.
class CTableFormatter
{
public:
    // Locale-free: "2.5", "-1e3". False for anything else.
    static bool ParseNumber(const CString& text, double& out);
    // The shortest text that reads back as the same number.
    static CString WriteNumber(double value);
    // A typed cell text as a number: locale-free first, then in the user's
    // locale ("2,5" in German).
    static bool ParseInput(const CString& text, double& out);

    // The places needed to show the number to `maxPlaces` at most, trailing
    // zeros dropped.
    static int GetAutoDecimalPlaces(double value, int maxPlaces = 10);
    // The number shown with the places, grouped or not, in the locale.
    static CString Format(double value, int minPlaces, int maxPlaces, bool grouping, int minWhole = 1);

    static const QLocale& GetLocale();
    static void UpdateLocale();
};

} // namespace Table
