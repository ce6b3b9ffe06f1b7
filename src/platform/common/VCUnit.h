#pragma once

#include "platform/kernel/EnumName.h"
#include "platform/mfc/CString.h"

// A length with its unit: a value, a unit kind and a factor (one unit of the
// length is factor times one unit of the kind). The kinds:
//   0 centimetres, 1 inches, 2 millimetres, 3 points (72 per inch),
//   4 pixels (96 per inch), 5 document units (SetupTable: 72,000 per inch),
//   6 angles (shown in degrees; no length).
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
        Angle = 6,
    };

    // How values of a kind are shown and stepped in unit fields: the flag
    // the application gives with it, the decimals shown and the step of a
    // spin. Kinds not set up show 2 decimals and step by 1.
    struct Precision
    {
        bool flag = false;
        int decimals = 2;
        double step = 1.0;
        bool operator==(const Precision&) const = default;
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
    // The document's units per inch: 72,000 until SetupTable gives
    // another (not finite or not positive is ignored).
    static double GetAppUpi();
    static void SetupTable(double appUnitsPerInch);
    // Decimals are kept within 0 to 10; a step that is not positive is 1.
    static void SetPrecision(int unitType, bool flag, int decimals, double step);
    static Precision GetPrecision(int unitType);
    // The kind's name as menus show it ("Inches"); empty for a kind that
    // has none.
    static CString GetLongName(int unitType);
    // A number with an optional unit suffix ("12", "2.5 cm", "1in": cm, in,
    // mm, pt, px, any case); a bare number is in the given kind. The number
    // is read in the user's locale, else with a point. False, with the
    // unit unchanged, for anything else.
    static bool ParseUnits(const QString& text, int bareUnitType, VCUnit& unit);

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
