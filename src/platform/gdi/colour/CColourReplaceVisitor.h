#pragma once

#include "platform/gdi/colour/CColourVisitor.h"

namespace VorelGDI {

// A colour visitor that swaps each colour for the replacement its subclass
// finds for it, keeping the tint of the colour it replaces.
class CColourReplaceVisitor : public CColourVisitor
{
public:
    void VisitColour(Kernel::ClonePtr<CColour>& colour) override;

    // A copy of the replacement, with the old colour's tint, takes the old
    // colour's place; a colour without a replacement stays.
    virtual void ReplaceColour(Kernel::ClonePtr<CColour>& colour);
    // The replacement of the colour, or null.
    virtual const CColour* FindReplacement(const CColour& colour) const = 0;
};

} // namespace VorelGDI
