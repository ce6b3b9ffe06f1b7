/*
 * Applies a brightness and contrast pair to single channel values and stores the pair in archives
 * and property trees. The constructor and the setters pass their input through one range check,
 * while both stored forms run from one attribute table whose rows carry the same limits.
 */
#include "platform/gdi/colour/CColourAttributes.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CColourAttributes, VCObject, 1)

namespace {
constexpr BYTE kAttributesVersion = 1;

bool InRange(long value)
{
    return value >= CColourAttributes::MinValue && value <= CColourAttributes::MaxValue;
}

int Checked(int value)
{
    // Throwing here, before the caller assigns, leaves a setter's old value in place.
    if (!InRange(value))
        throw CInvalidArgException(u"brightness or contrast out of range");
    return value;
}
} // namespace

CColourAttributes::CColourAttributes(int brightness, int contrast)
    : m_nBrightness(Checked(brightness)), m_nContrast(Checked(contrast))
{
}

void CColourAttributes::SetBrightness(int brightness)
{
    m_nBrightness = Checked(brightness);
}

void CColourAttributes::SetContrast(int contrast)
{
    m_nContrast = Checked(contrast);
}

BYTE CColourAttributes::Apply(BYTE value) const
{
    // Contrast scales the distance from the middle value 128, then brightness shifts the result.
    // With contrast 51 and brightness 10, 200 becomes 72 * 306 / 255 + 138 = 224.4, stored as 224.
    // Contrast -255 makes the factor 0, so each input gives 128 plus the brightness.
    const double v = (double(value) - 128.0) * (255.0 + m_nContrast) / 255.0 + 128.0 + m_nBrightness;
    // The clamp must come before the cast, because a double outside 0..255 does not fit a BYTE.
    return BYTE(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

// Version 1: the version byte, the brightness and the contrast (a long
// each).
const AttributeTable<CColourAttributes>& CColourAttributes::GetAttributeTable()
{
    using namespace Attr;
    using Self = CColourAttributes;
    using Level = PaintRows::Ranged<int, MinValue, MaxValue>;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CColourAttributes), nullptr,
                                            Step<Self>(u"AttributesVersion", 0, &VersionByte<Self, kAttributesVersion>),
                                            Field(&Self::m_nBrightness, u"Brightness", Level{}, 0, Stored),
                                            Field(&Self::m_nContrast, u"Contrast", Level{}, 0, Stored));
    return table;
}

void CColourAttributes::Serialize(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CColourAttributes::ExchangeProperties(PropertyExchange& ex)
{
    // The callback just succeeds, as there is no base class level to exchange.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

CArchive& operator>>(CArchive& ar, CColourAttributes*& attributes)
{
    attributes = static_cast<CColourAttributes*>(ar.ReadNewObject(RUNTIME_CLASS(CColourAttributes)));
    return ar;
}

} // namespace VorelGDI
