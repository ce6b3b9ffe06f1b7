#pragma once

#include <memory>

class DornelDoc;
class QWidget;

namespace VorelGDI {
class CColour;
}

// The colour selector on the start colour (null: black); on OK a copy of
// the chosen colour at the tint, null when cancelled or when the selector's
// library is not in the program.
std::unique_ptr<VorelGDI::CColour> PickColourAtTint(DornelDoc* document, const VorelGDI::CColour* start,
                                                    int tint, QWidget* parent);
