#pragma once

#include "platform/gdi/fills/CFillEllipse.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A elliptical gradient of opacity: its pairs are grey levels
// (CMonoColour), 0 fully transparent, 255 opaque. The default runs from
// opaque at the start to transparent at the end.
class CTransparencyEllipse : public CFillEllipse
{
    DECLARE_SERIAL(CTransparencyEllipse)

public:
    static const AttributeTable<CTransparencyEllipse>& GetAttributeTable();
    CTransparencyEllipse();
    explicit CTransparencyEllipse(const ColourIntPairs& pairs) : CFillEllipse(pairs) {}
    CTransparencyEllipse(const CTransparencyEllipse&) = default;
    CTransparencyEllipse& operator=(const CTransparencyEllipse&) = default;

    Kind GetKind() const override { return Kind::TransparencyEllipse; }
    CTransparencyEllipse* Clone() const override { return new CTransparencyEllipse(*this); }
    bool IsTransparency() const override { return true; }
    // A mask of the grey levels; none without pairs.
    void GetOpacity(PaintOpacity& opacity) const override;
};

} // namespace VorelGDI
