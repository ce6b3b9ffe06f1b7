#pragma once

#include "platform/gdi/fills/CFillSolid.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// One opacity over the whole area: a solid fill whose colour is a grey
// level (a CMonoColour), 0 fully transparent, 255 opaque.
class CTransparencyFlat : public CFillSolid
{
    DECLARE_SERIAL(CTransparencyFlat)

public:
    static const AttributeTable<CTransparencyFlat>& GetAttributeTable();
    // Opaque (level 255).
    CTransparencyFlat() : CTransparencyFlat(255) {}
    explicit CTransparencyFlat(BYTE level);
    CTransparencyFlat(const CTransparencyFlat&) = default;
    CTransparencyFlat& operator=(const CTransparencyFlat&) = default;

    Kind GetKind() const override { return Kind::TransparencyFlat; }
    CTransparencyFlat* Clone() const override { return new CTransparencyFlat(*this); }
    bool IsTransparency() const override { return true; }
    // The level scales the alpha of what is painted.
    void GetOpacity(PaintOpacity& opacity) const override;

    // The grey level of the tinted colour (its luminance when the colour is
    // not a grey).
    BYTE GetLevel() const;
    void SetLevel(BYTE level);
};

} // namespace VorelGDI
