#pragma once

#include "platform/gdi/fills/CFillGradient.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

// A conical gradient fill: the colour runs round the centre (the
// gradient's start) from the direction of the start point (the gradient's
// end, position 0) half a turn to the opposite direction (position 10000),
// the same way on both sides, so the colours mirror about the line from
// the centre through the start point.
class CFillConical : public CFillGradient
{
    DECLARE_SERIAL(CFillConical)

public:
    static const AttributeTable<CFillConical>& GetAttributeTable();
    // Centred in the default control rectangle, starting at its right edge.
    CFillConical();
    explicit CFillConical(const ColourIntPairs& pairs);
    CFillConical(const CFillConical&) = default;
    CFillConical& operator=(const CFillConical&) = default;

    Kind GetKind() const override { return Kind::Conical; }
    CFillConical* Clone() const override { return new CFillConical(*this); }

    CPoint GetCentre() const { return GetStart(); }
    void SetControls(const POINT& centre, const POINT& start) { SetControlPoints(centre, start); }
    using CFillGradient::SetControls;
    // Centred in the rectangle, starting at the middle of its right edge.
    void SetDefaultControls(const CRect& bounds) override;
    void GetPaint(FillPaint& paint, const PaintOpacity& opacity) const override;
};

} // namespace VorelGDI
