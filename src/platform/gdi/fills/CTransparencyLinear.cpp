#include "platform/gdi/fills/CTransparencyLinear.h"

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/FillPaint.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyLinear, CFillLinear, 1)

CTransparencyLinear::CTransparencyLinear()
{
    ColourIntPairs pairs;
    pairs.Add(0, CMonoColour(255));
    pairs.Add(ColourIntPairs::MaxPosition, CMonoColour(0));
    SetColourIntPairs(pairs);
}

void CTransparencyLinear::GetOpacity(PaintOpacity& opacity) const
{
    GradientOpacity(*this, opacity, [this](const QGradientStops& levels) { return LinearPaintBrush(*this, levels); });
}

} // namespace VorelGDI
