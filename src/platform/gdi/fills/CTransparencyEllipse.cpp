/*
 * Turns an elliptical gradient of grey levels into an opacity mask: the default pairs run from
 * opaque to transparent, and GradientOpacity makes the stops from which the elliptical brush is
 * built.
 */
#include "platform/gdi/fills/CTransparencyEllipse.h"

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyEllipse, CFillEllipse, 1)

// Nothing of its own is stored.
const AttributeTable<CTransparencyEllipse>& CTransparencyEllipse::GetAttributeTable()
{
    static const AttributeTable<CTransparencyEllipse> table(RUNTIME_CLASS(CTransparencyEllipse), &CFillEllipse::GetAttributeTable());
    return table;
}

CTransparencyEllipse::CTransparencyEllipse()
{
    ColourIntPairs pairs;
    pairs.Add(0, CMonoColour(255));
    pairs.Add(ColourIntPairs::MaxPosition, CMonoColour(0));
    SetColourIntPairs(pairs);
}

void CTransparencyEllipse::GetOpacity(PaintOpacity& opacity) const
{
    // The axis points go in as positions, not offsets, because EllipsePaintBrush subtracts the
    // centre itself.
    GradientOpacity(*this, opacity, [this](const QGradientStops& levels) {
        return EllipsePaintBrush(GetCentre(), GetXAxisPoint(), GetYAxisPoint(), levels);
    });
}

} // namespace VorelGDI
