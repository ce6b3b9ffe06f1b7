#pragma once

namespace VorelGDI {
class CFill;
}

// A panel that shows the colours of the selection: SelectionAttributes
// tells it the selection's fills.
class ISelectionAttributesPanel
{
public:
    virtual ~ISelectionAttributesPanel() = default;
    // The brush, line and text fills (each may be null, valid only for the
    // call), whether the selection is one artistic-text object, the view's
    // colour target (0 fill, 1 text, 2 line), and whether a selection
    // exists with nothing in it that can be coloured.
    virtual void OnSelectionAttributes(const VorelGDI::CFill* brush, const VorelGDI::CFill* line,
                                       const VorelGDI::CFill* text, bool singleArtText, int colourTarget,
                                       bool nothingColourable) = 0;
};
