/*
 * Turns a paper code into a page size or a unit kind, looking the code up through
 * VCPaperSize::Find on each call.
 */
#include "platform/common/VCPrinter.h"

#include <cmath>

#include "platform/common/VCPaperSize.h"
#include "platform/common/VCUnit.h"

namespace {

// A 210 mm side is stored as 2100; at 1440 units per inch, 2100 / 254 * 1440 gives about 11905.51,
// rounded to 11906.
LONG ToUnits(int stored, int unitType, double unitsPerInch)
{
    // Metric papers are kept in tenths of a millimetre, inch papers in
    // thousandths of an inch.
    const double inches = unitType == VCUnit::Millimetres ? stored / 254.0 : stored / 1000.0;
    return static_cast<LONG>(std::lround(inches * unitsPerInch));
}

} // namespace

CSize VCPrinter::GetPaperSizeFor(int code, double unitsPerInch)
{
    const VCPaperSize::Paper* paper = VCPaperSize::Find(code);
    if (!paper)
        return CSize(0, 0);
    return CSize(ToUnits(paper->width, paper->unitType, unitsPerInch),
                 ToUnits(paper->height, paper->unitType, unitsPerInch));
}

int VCPrinter::GetUnitTypeFor(int code)
{
    const VCPaperSize::Paper* paper = VCPaperSize::Find(code);
    return paper ? paper->unitType : VCUnit::Inches;
}
