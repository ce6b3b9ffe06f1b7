#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/Types.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace VorelGDI {

// Brightness and contrast of a bitmap's colours, each -255 to 255 (0 leaves
// the colours as they are). When drawing, each of red, green and blue
// becomes clamp((v - 128) * (255 + contrast) / 255 + 128 + brightness) in
// 0..255, rounded to nearest; alpha stays.
//
// Stored forms: see docs/formats.md "Colour attributes".
class CColourAttributes : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CColourAttributes)

public:
    static constexpr int MinValue = -255;
    static constexpr int MaxValue = 255;

    CColourAttributes() = default;
    // Throws CInvalidArgException outside -255..255.
    CColourAttributes(int brightness, int contrast);
    CColourAttributes(const CColourAttributes&) = default;
    CColourAttributes& operator=(const CColourAttributes&) = default;

    CColourAttributes* Clone() const { return new CColourAttributes(*this); }

    int GetBrightness() const { return m_nBrightness; }
    int GetContrast() const { return m_nContrast; }
    // Throw CInvalidArgException outside -255..255.
    void SetBrightness(int brightness);
    void SetContrast(int contrast);
    // Both 0: drawing changes nothing.
    bool IsNeutral() const { return m_nBrightness == 0 && m_nContrast == 0; }

    // One channel value through the attributes.
    BYTE Apply(BYTE value) const;

    bool operator==(const CColourAttributes& other) const
    {
        return m_nBrightness == other.m_nBrightness && m_nContrast == other.m_nContrast;
    }
    bool operator!=(const CColourAttributes& other) const { return !(*this == other); }

    // The brightness and the contrast.
    static const AttributeTable<CColourAttributes>& GetAttributeTable();

    // Reading refuses an unknown version and values out of range
    // (CArchiveException, attributes unchanged).
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    int m_nBrightness = 0;
    int m_nContrast = 0;
};

// An owned object or null; a reference back to an object read earlier is
// refused (it would have two owners).
CArchive& operator>>(CArchive& ar, CColourAttributes*& attributes);

} // namespace VorelGDI
