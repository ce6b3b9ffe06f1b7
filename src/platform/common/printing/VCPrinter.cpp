/*
 * Turns paper sizes and margins into whole device units at whatever resolution the caller names.
 * Sizes asked for by paper code start from table entries, while a printer object keeps its own
 * paper and margins in points and rounds only the answer, so that one conversion never builds on
 * another's rounding. Turning the paper changes the stored points themselves, and later answers
 * follow from them.
 */
#include "platform/common/printing/VCPrinter.h"

#include <cmath>
#include <utility>

#include "platform/common/printing/VCPaperSize.h"
#include "platform/common/VCUnit.h"

namespace {

LONG ToUnits(int stored, int unitType, double unitsPerInch)
{
    // Metric papers are kept in tenths of a millimetre, inch papers in
    // thousandths of an inch.
    const double inches = unitType == VCUnit::Millimetres ? stored / 254.0 : stored / 1000.0;
    // A metric width of 2100 at 72 units per inch is 2100 / 254 * 72 = 595.28, so 595.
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

namespace {

LONG PointsToUnits(double points, int unitsPerInch)
{
    return static_cast<LONG>(std::lround(points * unitsPerInch / 72.0));
}

double NotNegative(double value)
{
    // Infinity and NaN become 0 as well, since std::lround has no meaningful result for them.
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

} // namespace

VCPrinter::VCPrinter(const CString& name, double paperWidth, double paperHeight, double marginLeft, double marginTop,
                     double marginRight, double marginBottom, bool monochrome)
    : m_strName(name), m_dPaperWidth(NotNegative(paperWidth)), m_dPaperHeight(NotNegative(paperHeight)),
      m_dMarginLeft(NotNegative(marginLeft)), m_dMarginTop(NotNegative(marginTop)),
      m_dMarginRight(NotNegative(marginRight)), m_dMarginBottom(NotNegative(marginBottom)), m_bMonochrome(monochrome)
{
}

CRect VCPrinter::GetUnprintableMargins(int unitsPerInch) const
{
    // The four fields are distances from their own edges, not the corners of a rectangle.
    return CRect(PointsToUnits(m_dMarginLeft, unitsPerInch), PointsToUnits(m_dMarginTop, unitsPerInch),
                 PointsToUnits(m_dMarginRight, unitsPerInch), PointsToUnits(m_dMarginBottom, unitsPerInch));
}

CRect VCPrinter::GetPrintableRect(int unitsPerInch) const
{
    const CSize paper = GetPaperSize(unitsPerInch);
    const CRect margins = GetUnprintableMargins(unitsPerInch);
    return CRect(margins.left, margins.top, paper.cx - margins.right, paper.cy - margins.bottom);
}

CSize VCPrinter::GetPaperSize(int unitsPerInch) const
{
    return CSize(PointsToUnits(m_dPaperWidth, unitsPerInch), PointsToUnits(m_dPaperHeight, unitsPerInch));
}

void VCPrinter::SwitchOrientation()
{
    std::swap(m_dPaperWidth, m_dPaperHeight);
    // Turned a quarter clockwise: what was on the left is now on top.
    const double left = m_dMarginLeft;
    // The left margin is overwritten first, so it alone needs saving. Left, top, right, bottom of
    // 1, 2, 3, 4 become 4, 1, 2, 3.
    m_dMarginLeft = m_dMarginBottom;
    m_dMarginBottom = m_dMarginRight;
    m_dMarginRight = m_dMarginTop;
    m_dMarginTop = left;
}
