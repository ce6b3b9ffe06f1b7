#include "platform/common/VCUnit.h"

#include <cmath>

namespace {

// A factor of zero, negative or not finite would make every conversion
// meaningless; such a unit counts as factor 1.
double UsableFactor(double factor)
{
    return std::isfinite(factor) && factor > 0 ? factor : 1.0;
}

} // namespace

VCUnit::VCUnit(double value, int unitType, double factor)
    : m_dValue(value), m_nType(unitType), m_dFactor(UsableFactor(factor))
{
}

double VCUnit::GetUnitsPerInch(int unitType)
{
    switch (unitType) {
    case Centimetres:
        return 2.54;
    case Inches:
        return 1.0;
    case Millimetres:
        return 25.4;
    case Points:
        return 72.0;
    case Pixels:
        return 96.0;
    default:
        return GetAppUpi();
    }
}

double VCUnit::GetValue(int unitType, double factor) const
{
    const double inches = m_dValue * m_dFactor / GetUnitsPerInch(m_nType);
    return inches * GetUnitsPerInch(unitType) / UsableFactor(factor);
}

VCUnit VCUnit::Convert(int unitType) const
{
    return VCUnit(GetValue(unitType, 1.0), unitType, 1.0);
}
