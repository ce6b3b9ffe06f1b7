#pragma once

#include <memory>

class DornelDoc;
class QComboBox;
class QWidget;
class VUIColourButton;
namespace VorelGDI {
class CColour;
}

// What the border value dialogs share: the style box of the nine border
// styles (item data the style) and the colour button's swatch flyout.
void FillNavBarBorderStyles(QComboBox& box);
void SelectNavBarBorderStyle(QComboBox& box, int style);
// The colour on the button, or none.
void ShowNavBarColour(VUIColourButton& button, const VorelGDI::CColour* colour);
// The swatch flyout under the button, from the current colour; the picked
// colour, or null when nothing was picked or the none swatch was.
std::unique_ptr<VorelGDI::CColour> PickNavBarColour(DornelDoc* document, VUIColourButton& button,
                                                    const VorelGDI::CColour* current, QWidget* parent);
