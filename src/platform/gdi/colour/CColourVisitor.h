#pragma once

#include "platform/kernel/ClonePtr.h"

namespace VorelGDI {

class CColour;

// Is offered, in turn, each colour a fill holds (CFill::AcceptColours); it
// may put another colour in the place it is given.
class CColourVisitor
{
public:
    CColourVisitor() = default;
    CColourVisitor(const CColourVisitor&) = default;
    CColourVisitor& operator=(const CColourVisitor&) = default;
    virtual ~CColourVisitor() = default;

    // The place holds a colour; it must hold one afterwards too.
    virtual void VisitColour(Kernel::ClonePtr<CColour>& colour) = 0;
};

} // namespace VorelGDI
