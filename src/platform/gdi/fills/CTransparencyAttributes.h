#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/Types.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace VorelGDI {

// Picture-level transparency: a key colour that becomes fully transparent
// (with the palette index it has in a bitmap of 8 or fewer bits, -1 when it
// has none) and an opacity for the whole picture. When drawing, a pixel or
// vector colour whose red, green and blue equal the key exactly gets alpha
// 0; then every alpha is multiplied by opacity / 255.
//
// Stored forms: see docs/formats.md "Transparency attributes".
class CTransparencyAttributes : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CTransparencyAttributes)

public:
    CTransparencyAttributes() = default;
    CTransparencyAttributes(const CTransparencyAttributes&) = default;
    CTransparencyAttributes& operator=(const CTransparencyAttributes&) = default;

    CTransparencyAttributes* Clone() const { return new CTransparencyAttributes(*this); }

    // Setting a colour turns the key on (the high byte is ignored).
    void SetTransparencyColour(DWORD colour);
    void ClearTransparencyColour() { m_bKeyed = false; }
    bool HasTransparencyColour() const { return m_bKeyed; }
    DWORD GetTransparencyColour() const { return m_nKeyColour; }
    // Throws CInvalidArgException below -1 or above 255.
    void SetTransparencyIndex(int index);
    int GetTransparencyIndex() const { return m_nKeyIndex; }
    // 255 opaque, 0 invisible.
    BYTE GetOpacity() const { return m_nOpacity; }
    void SetOpacity(BYTE opacity) { m_nOpacity = opacity; }

    // Keyed, or less than fully opaque.
    bool IsTransparent() const { return m_bKeyed || m_nOpacity != 255; }

    bool operator==(const CTransparencyAttributes& other) const;
    bool operator!=(const CTransparencyAttributes& other) const { return !(*this == other); }

    // The key's switch, colour and palette index, and the opacity.
    static const AttributeTable<CTransparencyAttributes>& GetAttributeTable();

    // Reading refuses an unknown version, a key colour with a high byte and
    // an index out of range (CArchiveException, attributes unchanged).
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    bool m_bKeyed = false;
    DWORD m_nKeyColour = 0;
    int m_nKeyIndex = -1;
    BYTE m_nOpacity = 255;
};

// An owned object or null; a reference back to an object read earlier is
// refused (it would have two owners).
CArchive& operator>>(CArchive& ar, CTransparencyAttributes*& attributes);

} // namespace VorelGDI
