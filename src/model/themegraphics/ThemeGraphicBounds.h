#pragma once

#include "platform/kernel/DocumentLimits.h"
#include "platform/mfc/CRect.h"

class DrawObject;

// How far from its origin a stored theme graphic may reach: its rules add,
// halve and subtract the edges of its parts' boxes in int, so the readers
// refuse a definition or a stretch size past the bound instead.
class ThemeGraphicBounds
{
public:
    static constexpr qint64 kMax = Kernel::MaxOf(Kernel::DocumentLimit::ThemeGraphicCoordinates);

    static bool Holds(qint64 value) { return value >= -kMax && value <= kMax; }
    static bool Holds(const CRect& box);
    // Every part of the drawing below the parent, as the rules compare them:
    // its own box, through its placement and through its scale.
    static bool HoldsDrawing(DrawObject& parent);
    // The archive readers' refusal, with the limit's reason.
    [[noreturn]] static void Refuse();
};
