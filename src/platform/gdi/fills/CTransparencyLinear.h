#pragma once

#include "platform/gdi/fills/CFillLinear.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A linear gradient of opacity: a linear fill whose pairs are grey levels
// (CMonoColour), 0 fully transparent, 255 opaque. The default runs from
// opaque at the start to transparent at the end.
class CTransparencyLinear : public CFillLinear
{
    DECLARE_SERIAL(CTransparencyLinear)

public:
    static const AttributeTable<CTransparencyLinear>& GetAttributeTable();
    CTransparencyLinear();
    explicit CTransparencyLinear(const ColourIntPairs& pairs) : CFillLinear(pairs) {}
    CTransparencyLinear(const CTransparencyLinear&) = default;
    CTransparencyLinear& operator=(const CTransparencyLinear&) = default;

    Kind GetKind() const override { return Kind::TransparencyLinear; }
    CTransparencyLinear* Clone() const override { return new CTransparencyLinear(*this); }
    bool IsTransparency() const override { return true; }
    // A mask of the grey levels along the line; none without pairs.
    void GetOpacity(PaintOpacity& opacity) const override;
};

} // namespace VorelGDI
