/*
 * Swaps a visited colour for a copy of the replacement a subclass finds, leaving empty places and
 * colours without a replacement alone.
 */
#include "platform/gdi/colour/CColourReplaceVisitor.h"

#include "platform/gdi/colour/CColour.h"

namespace VorelGDI {

void CColourReplaceVisitor::VisitColour(Kernel::ClonePtr<CColour>& colour)
{
    ReplaceColour(colour);
}

void CColourReplaceVisitor::ReplaceColour(Kernel::ClonePtr<CColour>& colour)
{
    if (!colour)
        return;
    const CColour* replacement = FindReplacement(*colour);
    if (!replacement)
        return;
    CColour* copy = replacement->Clone();
    // The tint is read before reset gives up the old colour.
    copy->SetTint(colour->GetTint());
    colour.reset(copy);
}

} // namespace VorelGDI
