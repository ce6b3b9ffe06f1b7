#pragma once

#include "platform/geom/V2DDblPoint.h"

// The ready-made envelopes of the mesh-warp menu. Each style is a map of the
// unit square (x from the source box's left edge at 0 to its right edge at
// 1, y from top to bottom) onto the envelope's shape, staying inside the
// unit square; a mesh takes a style by placing its nodes on that map.
class V2DEnvelopeStyle
{
public:
    enum : int
    {
        Rectangle = 1,
        Pinch,
        ParallelUp,
        ParallelDown,
        ConeRight,
        ConeLeft,
        ConeDown,
        ConeUp,
        PerspectiveRight,
        PerspectiveLeft,
        Bridge,
        BridgeInvert,
        SqueezeSide,
        SqueezeUpDown,
        Ellipse,
        Cross,
        Triangle,
        TriangleInvert,
        SquashSide,
        SquashDown,
        Drape,
        DrapeInvert,
        Wave,
        WaveInvert,
        Last = WaveInvert
    };
    // Styles bend smoothly only with enough nodes: a mesh taking a style has
    // at least this many cells along each axis.
    static constexpr int MinCells = 4;

    static bool IsKnown(int style) { return style >= Rectangle && style <= Last; }
    // Where the unit point (u, v) goes under the style; the point itself for
    // an unknown style. Inputs are clamped to the unit square.
    static V2DDblPoint Map(int style, double u, double v);
};
