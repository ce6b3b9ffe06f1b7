#pragma once

#include "platform/gdi/fills/CFillGradient.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A linear gradient fill: the colour at a point is the pairs' colour at the
// point's projection on the line from the start to the end control point
// (0 at the start, 10000 at the end), constant across the line.
class CFillLinear : public CFillGradient
{
    DECLARE_SERIAL(CFillLinear)

public:
    static const AttributeTable<CFillLinear>& GetAttributeTable();
    CFillLinear() = default;
    explicit CFillLinear(const ColourIntPairs& pairs) { SetColourIntPairs(pairs); }
    CFillLinear(const CFillLinear&) = default;
    CFillLinear& operator=(const CFillLinear&) = default;

    Kind GetKind() const override { return Kind::Linear; }
    CFillLinear* Clone() const override { return new CFillLinear(*this); }
    // A gradient over the pairs; without pairs, black at the opacity level.
    void GetPaint(FillPaint& paint, const PaintOpacity& opacity) const override;
};

} // namespace VorelGDI
