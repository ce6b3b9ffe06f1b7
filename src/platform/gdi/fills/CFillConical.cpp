/*
 * Fits a conical gradient to a rectangle and paints it. Both control points live in the gradient
 * base, so no geometry is stored here. GetPaint gives GradientPaint a callback that builds the
 * brush from the stops it receives.
 */
#include "platform/gdi/fills/CFillConical.h"

#include "platform/gdi/fills/FillPaint.h"
#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillConical, CFillGradient, 1)

// Nothing of its own is stored.
const AttributeTable<CFillConical>& CFillConical::GetAttributeTable()
{
    static const AttributeTable<CFillConical> table(RUNTIME_CLASS(CFillConical), &CFillGradient::GetAttributeTable());
    return table;
}

CFillConical::CFillConical()
{
    SetDefaultControls(GetDefaultControlRect());
}

CFillConical::CFillConical(const ColourIntPairs& pairs) : CFillConical()
{
    SetColourIntPairs(pairs);
}

void CFillConical::SetDefaultControls(const CRect& bounds)
{
    // The default rectangle gives centre (36000, 36000) and start point (72000, 36000).
    const CPoint centre((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    SetControlPoints(centre, CPoint(bounds.right, centre.y));
}

void CFillConical::GetPaint(FillPaint& paint, const PaintOpacity& opacity) const
{
    GradientPaint(*this, paint, opacity,
                  [this](const QGradientStops& stops) { return ConicalPaintBrush(GetStart(), GetEnd(), stops); });
}

} // namespace VorelGDI
