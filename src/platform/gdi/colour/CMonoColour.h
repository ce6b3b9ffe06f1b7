/*
 * Declares a colour that keeps a single grey byte and derives its RGB word from it, so setting an
 * RGB colour loses hue and saturation for good.
 */
#pragma once

#include "platform/gdi/colour/CColour.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A grey level from 0 (black) to 255 (white). Transparencies are fills of
// such levels.
class CMonoColour : public CColour
{
    DECLARE_SERIAL(CMonoColour)

public:
    static const AttributeTable<CMonoColour>& GetAttributeTable();
    CMonoColour() : CMonoColour(0) {}
    explicit CMonoColour(BYTE level) : CColour(CString(), 0, 255), m_nLevel(level) {}
    CMonoColour(const CMonoColour&) = default;
    CMonoColour& operator=(const CMonoColour&) = default;

    CMonoColour* Clone() const override { return new CMonoColour(*this); }
    // The level goes into all three channels: 128 gives red, green and blue of 128.
    DWORD GetRGB() const override { return MakeColourWord(m_nLevel, m_nLevel, m_nLevel); }
    BYTE GetLevel() const { return m_nLevel; }
    // Needs no range check, since a BYTE holds exactly 0..255.
    void SetLevel(BYTE level) { m_nLevel = level; }
    // The grey of the same luminance.
    void SetRGB(DWORD word) override { m_nLevel = GetGreyLevelOf(word); }

    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CColour& other) const override;

private:
    // Has no initialiser here; both constructors that build from a level set it.
    BYTE m_nLevel;
};

} // namespace VorelGDI
