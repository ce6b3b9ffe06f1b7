#include "platform/gdi/fills/CTransparencyEllipse.h"

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/FillPaint.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyEllipse, CFillEllipse, 1)

CTransparencyEllipse::CTransparencyEllipse()
{
    ColourIntPairs pairs;
    pairs.Add(0, CMonoColour(255));
    pairs.Add(ColourIntPairs::MaxPosition, CMonoColour(0));
    SetColourIntPairs(pairs);
}

void CTransparencyEllipse::GetOpacity(PaintOpacity& opacity) const
{
    GradientOpacity(*this, opacity, [this](const QGradientStops& levels) {
        return EllipsePaintBrush(GetCentre(), GetXAxisPoint(), GetYAxisPoint(), levels);
    });
}

} // namespace VorelGDI
