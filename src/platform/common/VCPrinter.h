#pragma once

#include "platform/mfc/CPoint.h"

// What the program asks of the printer support about paper codes
// (VCPaperSize).
class VCPrinter
{
public:
    // The paper's width and height at the given units per inch, rounded to
    // whole units; 0 x 0 for an unknown code and for the custom paper.
    static CSize GetPaperSizeFor(int code, double unitsPerInch);
    // The unit kind (VCUnit) the paper is measured in; inches for an
    // unknown code.
    static int GetUnitTypeFor(int code);
};
