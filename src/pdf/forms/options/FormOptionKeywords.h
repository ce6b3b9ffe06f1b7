#pragma once

#include "platform/mfc/CString.h"

// The keyword tables of the enumerated field options, and the switch words.
namespace FormOptionKeywords {

enum Table
{
    Alignment,
    Borderstyle,
    Buttonlayout,
    Buttonstyle,
    Display,
    Highlight,
    Linewidth,
    Orientate
};

// The keyword at the value; empty for a value outside the table.
CString Keyword(Table table, int value);
// How many keywords the table holds.
int Count(Table table);
// "true" for a non-zero value, else "false".
CString TrueFalse(int value);

} // namespace FormOptionKeywords
