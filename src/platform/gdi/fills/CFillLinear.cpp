#include "platform/gdi/fills/CFillLinear.h"

#include "platform/gdi/fills/FillPaint.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillLinear, CFillGradient, 1)

void CFillLinear::GetPaint(FillPaint& paint, const PaintOpacity& opacity) const
{
    GradientPaint(*this, paint, opacity, [this](const QGradientStops& stops) { return LinearPaintBrush(*this, stops); });
}

} // namespace VorelGDI
