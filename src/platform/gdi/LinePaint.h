#pragma once

#include <Qt>

// Private to the graphics library: how a line style strokes, for the render
// context.
namespace VorelGDI {

struct LinePaint
{
    // True for the styles that draw no line.
    bool none = false;
    // Logical units; a cosmetic line is that many device pixels.
    double width = 0;
    bool cosmetic = false;
    Qt::PenStyle style = Qt::SolidLine;
};

} // namespace VorelGDI
