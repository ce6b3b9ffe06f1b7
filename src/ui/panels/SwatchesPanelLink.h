#pragma once

#include "platform/mfc/CRect.h"

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// What the Colour panel asks of the Swatches panel, which keeps the same
// target and shows the same colours; the Swatches panel implements it.
class SwatchesPanelLink
{
public:
    virtual ~SwatchesPanelLink() = default;

    // Adds a solid, non-scheme colour to the document palette unless it is
    // there already, and selects its swatch.
    virtual void AddColourToPalette(const VorelGDI::CColour& colour) = 0;
    virtual void EnableCategoryButtons(bool enable) = 0;
    // The shade edit's value, a percentage.
    virtual int GetShade() const = 0;
    virtual void SetShade(int shade) = 0;
    virtual void MarkDirty() = 0;
    // Selects the swatch that matches the fill; null clears the selection.
    virtual void SelectFill(const VorelGDI::CFill* fill) = 0;
    virtual void SelectTargetFill() = 0;
    virtual void SelectTargetLine() = 0;
    virtual void SelectTargetText() = 0;
    virtual void SetFillButtonImage(int image) = 0;
    // The three bars with their bounds (a null fill disables its button).
    virtual void SetTargetBars(const VorelGDI::CFill* fill, const VorelGDI::CFill* line, const VorelGDI::CFill* text,
                               const CRect& bounds) = 0;
    virtual void ShowTargetFill(const VorelGDI::CFill* fill) = 0;
};
