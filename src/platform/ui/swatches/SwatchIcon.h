#pragma once

#include <QIcon>

namespace VorelGDI {
class CFill;
}

// A picture of a fill for a swatch: solid fills in their colour, gradients
// along their pairs from left to right, transparencies as grey levels over
// white; a fill of no colour as an empty box with a cross.
QIcon MakeSwatchIcon(const VorelGDI::CFill& fill, int width, int height);
