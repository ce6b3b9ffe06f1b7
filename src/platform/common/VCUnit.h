#pragma once

#include "platform/kernel/EnumName.h"

// A length with its unit: a value, a unit kind and a factor (one unit of the
// length is factor times one unit of the kind). The kinds:
//   0 centimetres, 1 inches, 2 millimetres, 3 points (72 per inch),
//   4 pixels (96 per inch), 5 document units (72,000 per inch).
// Any other kind is treated as document units.
class VCUnit
{
public:
    enum Type
    {
        Centimetres = 0,
        Inches = 1,
        Millimetres = 2,
        Points = 3,
        Pixels = 4,
        DocumentUnits = 5,
    };

    VCUnit() = default;
    VCUnit(double value, int unitType, double factor = 1.0);

    double GetValue() const { return m_dValue; }
    void SetValue(double value) { m_dValue = value; }
    int GetUnitType() const { return m_nType; }
    double GetFactor() const { return m_dFactor; }

    // The value expressed in another unit (kind and factor).
    double GetValue(int unitType, double factor = 1.0) const;
    // The same length in another unit kind, with factor 1.
    VCUnit Convert(int unitType) const;

    // Units of a kind in one inch.
    static double GetUnitsPerInch(int unitType);
    // The document's units per inch (72,000).
    static double GetAppUpi() { return 72000.0; }

private:
    double m_dValue = 0;
    int m_nType = DocumentUnits;
    double m_dFactor = 1.0;
};

// The unit kinds by name, as stored in named properties.
template <> struct Kernel::EnumTraits<VCUnit::Type>
{
    static constexpr EnumName c_names[] = {
        {VCUnit::Centimetres, u"Centimetres"}, {VCUnit::Inches, u"Inches"},
        {VCUnit::Millimetres, u"Millimetres"}, {VCUnit::Points, u"Points"},
        {VCUnit::Pixels, u"Pixels"},           {VCUnit::DocumentUnits, u"DocumentUnits"},
    };
};
