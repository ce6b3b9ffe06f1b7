/*
 * Paints a gradient along a straight line: GradientPaint gets a callback that turns the stops into
 * a linear brush, while the stops, control points and their storage stay with CFillGradient.
 */
#include "platform/gdi/fills/CFillLinear.h"

#include "platform/gdi/fills/FillPaint.h"
#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillLinear, CFillGradient, 1)

// Nothing of its own is stored.
const AttributeTable<CFillLinear>& CFillLinear::GetAttributeTable()
{
    static const AttributeTable<CFillLinear> table(RUNTIME_CLASS(CFillLinear), &CFillGradient::GetAttributeTable());
    return table;
}

void CFillLinear::GetPaint(FillPaint& paint, const PaintOpacity& opacity) const
{
    GradientPaint(*this, paint, opacity, [this](const QGradientStops& stops) { return LinearPaintBrush(*this, stops); });
}

} // namespace VorelGDI
