/*
 * Repairs a fill pointer in place; a null one receives a new CFillNone, which the caller then
 * holds.
 */
#include "platform/gdi/fills/LoseShadeFill.h"

#include <algorithm>

#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"

namespace VorelGDI {

void LoseShadeFill(CFill*& fill)
{
    if (!fill) {
        fill = new CFillNone;
        return;
    }
    fill->SetShade(std::clamp(fill->GetShade(), CFill::MinShade, CFill::MaxShade));
}

} // namespace VorelGDI
