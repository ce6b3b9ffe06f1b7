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
    // The name of a format in lists: its first `count` numbers, such as
    // "i, ii, iii, iv, v"; the formats written as decimal beside Decimal
    // have fixed names of their own; the custom format has none.
    static CString ToString(int format, int count);
    // The format a list name stands for (the same count as ToString); any
    // other text is the custom format, and no text is decimal.
    static int FromString(const CString& text, int count);
};

} // namespace Story
