#pragma once

#include "platform/mfc/Types.h"

namespace VorelGDI {

// A brush of one opaque colour, or hollow (paints nothing).
class CSurfaceBrush
{
public:
    // Hollow.
    CSurfaceBrush() = default;
    // A colour word (red in the low byte).
    explicit CSurfaceBrush(DWORD colour) : m_bHollow(false), m_colour(colour & 0xFFFFFF) {}

    bool IsHollow() const { return m_bHollow; }
    DWORD GetColour() const { return m_colour; }

private:
    bool m_bHollow = true;
    DWORD m_colour = 0;
};

} // namespace VorelGDI
