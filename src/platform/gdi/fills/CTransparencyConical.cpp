/*
 * Turns a conical gradient of grey levels into an opacity mask: the default pairs run from opaque
 * to transparent, and GradientOpacity makes the stops from which the conical brush is built.
 */
#include "platform/gdi/fills/CTransparencyConical.h"

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyConical, CFillConical, 1)

// Nothing of its own is stored.
const AttributeTable<CTransparencyConical>& CTransparencyConical::GetAttributeTable()
{
    static const AttributeTable<CTransparencyConical> table(RUNTIME_CLASS(CTransparencyConical), &CFillConical::GetAttributeTable());
    return table;
}

CTransparencyConical::CTransparencyConical()
{
    ColourIntPairs pairs;
    pairs.Add(0, CMonoColour(255));
    pairs.Add(ColourIntPairs::MaxPosition, CMonoColour(0));
    SetColourIntPairs(pairs);
}

void CTransparencyConical::GetOpacity(PaintOpacity& opacity) const
{
    // The fill's end point gives the direction of position 0. The lambda runs only with pairs
    // present.
    GradientOpacity(*this, opacity,
                    [this](const QGradientStops& levels) { return ConicalPaintBrush(GetCentre(), GetEnd(), levels); });
}

} // namespace VorelGDI
