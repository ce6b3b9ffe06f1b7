#pragma once

#include "platform/gdi/colour/CColour.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A spot ink of the PANTONE palettes: the three numbers that identify the
// ink in its palette, with the screen colour the palette gives it. Only its
// tint can be changed; a new colour word leaves the ink as it is.
class CPantoneColour : public CColour
{
    DECLARE_SERIAL(CPantoneColour)

public:
    static const AttributeTable<CPantoneColour>& GetAttributeTable();
    CPantoneColour() : CPantoneColour(0, 0, 0) {}
    CPantoneColour(WORD first, WORD second, WORD third, DWORD screen = 0, const CString& name = CString(),
                   short tint = 0)
        : CColour(name, tint, 255), m_values{first, second, third}, m_screen(screen & 0xFFFFFF)
    {
    }
    CPantoneColour(const CPantoneColour&) = default;
    CPantoneColour& operator=(const CPantoneColour&) = default;

    CPantoneColour* Clone() const override { return new CPantoneColour(*this); }
    DWORD GetRGB() const override { return m_screen; }
    // One of the three identifying numbers (index 0 to 2).
    WORD GetValue(int index) const { return index >= 0 && index < 3 ? m_values[index] : 0; }

    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CColour& other) const override;

private:
    template <int Index> WORD ValueAt() const { return m_values[Index]; }
    template <int Index> void SetValueAt(WORD value) { m_values[Index] = value; }

    WORD m_values[3];
    DWORD m_screen;
};

} // namespace VorelGDI
