#pragma once

#include "platform/gdi/fills/CFillConical.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A conical gradient of opacity: its pairs are grey levels
// (CMonoColour), 0 fully transparent, 255 opaque. The default runs from
// opaque at the start to transparent at the end.
class CTransparencyConical : public CFillConical
{
    DECLARE_SERIAL(CTransparencyConical)

public:
    static const AttributeTable<CTransparencyConical>& GetAttributeTable();
    CTransparencyConical();
    explicit CTransparencyConical(const ColourIntPairs& pairs) : CFillConical(pairs) {}
    CTransparencyConical(const CTransparencyConical&) = default;
    CTransparencyConical& operator=(const CTransparencyConical&) = default;

    Kind GetKind() const override { return Kind::TransparencyConical; }
    CTransparencyConical* Clone() const override { return new CTransparencyConical(*this); }
    bool IsTransparency() const override { return true; }
    // A mask of the grey levels; none without pairs.
    void GetOpacity(PaintOpacity& opacity) const override;
};

} // namespace VorelGDI
