#pragma once

#include "platform/gdi/colour/CColour.h"

namespace VorelGDI {

// A colour that holds no value of its own but denotes another colour, which
// may change while it is in use (a scheme's colour, for one). Drawn as the
// denoted colour's tinted word with its own tint on top; black while it
// denotes none.
class CRefColour : public CColour
{
    DECLARE_DYNAMIC(CRefColour)

public:
    // The colour denoted now; null for none.
    virtual const CColour* GetRefColour() const = 0;

    DWORD GetRGB() const override;
    DWORD GetUntintedKYMC() const override;
    // As the denoted colour when it is untinted (its inks are then this
    // colour's own).
    bool IsCMYKPreferred() const override;

protected:
    explicit CRefColour(const CString& name = CString(), short tint = 0, BYTE alpha = 255)
        : CColour(name, tint, alpha)
    {
    }
    CRefColour(const CRefColour&) = default;
    CRefColour& operator=(const CRefColour&) = default;
};

} // namespace VorelGDI
