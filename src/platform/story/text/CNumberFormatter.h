#pragma once

#include "platform/mfc/CString.h"

namespace Story {

// Writes whole numbers in the number formats of lists, notes and page
// numbers (NumberFormat): decimal, upper and lower roman, upper and lower
// letters. The text never depends on the user's locale. Other formats are
// written as decimal.
class CNumberFormatter
{
public:
    // The number in the format. Decimal numbers have at least `digits`
    // digits (zeros in front; at most 10 are added). Numbers below 1, and
    // numbers whose roman (above 39,999) or letter form (above 2,600) would
    // run long, are written as decimal.
    static CString Get(int format, int number, int digits = 1);
    // What stands for a number not known yet (a page number on a master
    // page), in the format.
    static CString GetDisp(int format);
    // The whole number a text stands for in the format, either case; false
    // for a text Get would not write for it (or for a number below 1).
    static bool Parse(int format, const CString& text, int& number);
};

} // namespace Story
