#pragma once

#include <Qt>

#include <vector>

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
    // Dash and gap lengths in turn, in widths of the line; empty for none.
    std::vector<double> dashes;
};

} // namespace VorelGDI
