#pragma once

#include <cstddef>
#include <memory>

#include "model/PropertyFunctions.h"

class CArchive;
class PropertyExchange;

namespace VorelGDI {
class CColour;
class CFill;
class CLineStyle;
} // namespace VorelGDI

// Helpers shared by the program's text attributes, which own graphics
// objects: hashing that agrees with the objects' equality, ownership of
// what an archive gives, and scaling.
namespace TextAttGraphics {

// Equal fills (or styles) hash equally: the hash takes only what equality
// compares in every kind (the kind, the shade, a solid fill's colour word).
size_t FillHash(const VorelGDI::CFill* fill);
size_t LineStyleHash(const VorelGDI::CLineStyle* style);

// Both null, or both present and equal.
bool FillsEqual(const VorelGDI::CFill* a, const VorelGDI::CFill* b);
bool LineStylesEqual(const VorelGDI::CLineStyle* a, const VorelGDI::CLineStyle* b);

// Present, painting something and not solid: a fill that scaling text
// changes.
bool IsScalableFill(const VorelGDI::CFill* fill);

// A copy of the fill (or style) mapped by the scale (sx, sy); null for null.
std::unique_ptr<VorelGDI::CFill> ScaledFill(const VorelGDI::CFill* fill, double sx, double sy);
std::unique_ptr<VorelGDI::CLineStyle> ScaledLineStyle(const VorelGDI::CLineStyle* style, double sx,
                                                      double sy);

// Objects read from an archive for a field that owns them (a reference back
// to an earlier object would share it); null for the null tag.
std::unique_ptr<VorelGDI::CFill> ReadFill(CArchive& ar);
std::unique_ptr<VorelGDI::CLineStyle> ReadLineStyle(CArchive& ar);
std::unique_ptr<VorelGDI::CColour> ReadColour(CArchive& ar);

// The colour a text shows for a fill: a solid fill's colour, else black
// named from the string table.
std::unique_ptr<VorelGDI::CColour> ColourFromFill(const VorelGDI::CFill* fill);
// Black (colour word 0) named "Black" from the string table.
std::unique_ptr<VorelGDI::CColour> NamedBlack();

} // namespace TextAttGraphics
