/*
 * Holds what the colour kinds share: tinting, comparison, storing and the inline form. A kind
 * supplies GetRGB, from which the tinted word, the painting colour and the default ink word are
 * worked out. Reading and writing go through the attribute table, which derived kinds extend with
 * their own.
 */
#include "platform/gdi/colour/CColour.h"

#include <QColor>

#include <algorithm>

#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/PaintRows.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/InlineObject.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(CColour, VCObject)

namespace {

constexpr BYTE kColourPartVersion = 1;

BYTE TintChannel(BYTE channel, int percent)
{
    // Halves round away from the channel's start, upwards in magnitude.
    const int target = percent > 0 ? 255 : 0;
    // The distance to the target is scaled in whole numbers. Channel 100 at 50 percent gives 155 *
    // 50 = 7750, a step of 78 and the result 178; at -50 percent the step is -50 and the result
    // 50.
    const int delta = (target - channel) * std::abs(percent);
    const int step = delta >= 0 ? (delta + 50) / 100 : -((-delta + 50) / 100);
    return BYTE(channel + step);
}

} // namespace

DWORD CColour::GetTintedRGB(DWORD word, int percent)
{
    // With the percentage within 100 either way, a step cannot pass 0 or 255, so the cast to BYTE
    // loses nothing.
    percent = std::clamp(percent, int(MinTint), int(MaxTint));
    if (percent == 0)
        return word & 0xFFFFFF;
    return MakeColourWord(TintChannel(GetRedOf(word), percent), TintChannel(GetGreenOf(word), percent),
                          TintChannel(GetBlueOf(word), percent));
}

DWORD CColour::GetUntintedKYMC() const
{
    return CCMYK_Mapper::Instance().RGBToCMYK(GetRGB());
}

QColor CColour::ToQColor() const
{
    const DWORD word = GetTintedRGB();
    return QColor(GetRedOf(word), GetGreenOf(word), GetBlueOf(word), m_nAlpha);
}

bool CColour::operator==(const CColour& other) const
{
    // The classes are compared before IsEqual, because the kinds cast the other colour to their
    // own type there.
    return this == &other || (GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other));
}

bool CColour::IsSameColourAs(const CColour& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() && GetRGB() == other.GetRGB() && m_nAlpha == other.m_nAlpha;
}

bool CColour::EqualColourValue(const CColour& other) const
{
    if (m_nAlpha != other.m_nAlpha)
        return false;
    // Ink words are compared directly because different inks can share one screen colour: by the
    // plain formulas 0xFFFFFFFF and 0x000000FF both give black.
    if (IsCMYKPreferred() && other.IsCMYKPreferred())
        return GetUntintedKYMC() == other.GetUntintedKYMC();
    return GetRGB() == other.GetRGB();
}

bool CColour::IsEqual(const CColour& other) const
{
    return m_strName == other.m_strName && m_nTint == other.m_nTint && m_nAlpha == other.m_nAlpha;
}

const AttributeTable<CColour>& CColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = CColour;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CColour), nullptr,
        Step<Self>(u"ColourPartVersion", 0, &Attr::VersionByte<Self, kColourPartVersion>),
        Field(&Self::m_strName, u"Name", CheckedText{}, CString(), Stored),
        Field(&Self::m_nTint, u"Tint", PaintRows::Ranged<short, MinTint, MaxTint>{}, short(0), Stored),
        Field(&Self::m_nAlpha, u"Alpha", PaintRows::Octet{}, BYTE(255), Stored));
    return table;
}

void CColour::Serialize(CArchive& ar)
{
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CColour::ExchangeProperties(PropertyExchange& ex)
{
    // Storing only reads: one colour may be written by several threads at once.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

void CColour::WriteInline(CArchive& ar, const CColour& colour)
{
    // The class name goes first, as ReadInline needs it to create the object before its values can
    // be read.
    ar << CString::FromUtf8(colour.GetRuntimeClass()->m_lpszClassName);
    // Serialize serves both directions and so is not const; the cast lets a constant colour be
    // written.
    const_cast<CColour&>(colour).Serialize(ar);
}

CColour* CColour::ReadInline(CArchive& ar)
{
    CString className;
    ar >> className;
    return Kernel::ReadInlineObject<CColour>(ar, className);
}

} // namespace VorelGDI
