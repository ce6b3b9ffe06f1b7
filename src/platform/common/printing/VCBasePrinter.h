#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

// What printing asks of a printer, each at a requested resolution in units
// per inch: the unprintable margins (left, top, right, bottom), the
// printable rectangle, the paper size, and turning the paper to the other
// orientation.
class VCBasePrinter
{
public:
    virtual ~VCBasePrinter() = default;

    virtual CRect GetUnprintableMargins(int unitsPerInch) const = 0;
    virtual CRect GetPrintableRect(int unitsPerInch) const = 0;
    virtual CSize GetPaperSize(int unitsPerInch) const = 0;
    virtual void SwitchOrientation() = 0;
};
