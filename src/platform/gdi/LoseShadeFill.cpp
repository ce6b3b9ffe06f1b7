/*
 * Makes a fill slot usable: a null pointer receives a new CFillNone, an existing fill gets its
 * shade clamped into range.
 */
#include "platform/gdi/LoseShadeFill.h"

#include <algorithm>

#include "platform/gdi/CFill.h"
#include "platform/gdi/CFillNone.h"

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
