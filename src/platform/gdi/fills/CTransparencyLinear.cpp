/*
 * Turns a linear gradient of grey levels into an opacity mask, with default pairs from opaque to
 * transparent and GradientOpacity making the stops.
 */
#include "platform/gdi/fills/CTransparencyLinear.h"

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyLinear, CFillLinear, 1)

// Nothing of its own is stored.
const AttributeTable<CTransparencyLinear>& CTransparencyLinear::GetAttributeTable()
{
    static const AttributeTable<CTransparencyLinear> table(RUNTIME_CLASS(CTransparencyLinear), &CFillLinear::GetAttributeTable());
    return table;
}

CTransparencyLinear::CTransparencyLinear()
{
    ColourIntPairs pairs;
    // Positions 0 and MaxPosition become stops 0.0 and 1.0, so the default is about half opaque
    // midway along the line.
    pairs.Add(0, CMonoColour(255));
    pairs.Add(ColourIntPairs::MaxPosition, CMonoColour(0));
    SetColourIntPairs(pairs);
}

void CTransparencyLinear::GetOpacity(PaintOpacity& opacity) const
{
    GradientOpacity(*this, opacity, [this](const QGradientStops& levels) { return LinearPaintBrush(*this, levels); });
}

} // namespace VorelGDI
