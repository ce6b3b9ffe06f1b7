#pragma once

#include "platform/gdi/colour/CColour.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// The colour of registration marks, printed on every separation: full ink
// on all four plates, shown black on screen. It holds no value of its own.
class CRegistrationColour : public CColour
{
    DECLARE_SERIAL(CRegistrationColour)

public:
    static const AttributeTable<CRegistrationColour>& GetAttributeTable();
    explicit CRegistrationColour(const CString& name = CString(), short tint = 0) : CColour(name, tint, 255) {}
    CRegistrationColour(const CRegistrationColour&) = default;
    CRegistrationColour& operator=(const CRegistrationColour&) = default;

    CRegistrationColour* Clone() const override { return new CRegistrationColour(*this); }
    DWORD GetRGB() const override { return 0; }
    DWORD GetUntintedKYMC() const override { return 0xFFFFFFFF; }
    bool IsCMYKPreferred() const override { return true; }

    void Serialize(CArchive& ar) override;
};

} // namespace VorelGDI
