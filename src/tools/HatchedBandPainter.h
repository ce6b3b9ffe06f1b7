#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>

#include <vector>

class QPainter;

// Paints the hatched band around a selected object: a one-pixel
// checkerboard of the ink, not-source-xor-destination onto the image, over
// the pixels the bands' path covers. When the same path comes twice
// running, which pixels those are is worked out by Qt's own fill of the
// path and kept: each step of a drag paints the same bands again onto a new
// frame, and filling with a pattern brush costs several times more than the
// xor itself. Paintings on the user-interface thread only.
class HatchedBandPainter
{
public:
    // Paints as filling the path with the 8 by 8 pattern brush under the
    // painter's composition would; a painter that is not on an image, or
    // has a transform or a clip other than one rectangle, and bands not met
    // just before, are given the fill itself.
    void Paint(QPainter& painter, const QPainterPath& path, const QColor& ink);

private:
    struct Span
    {
        int y, left, right;
    };
    // False when the bands are to be filled instead.
    bool TakeSpans(const QPainterPath& path, const QRect& image);

    QPainterPath m_path;
    QRect m_image;
    bool m_bSpansTaken = false;
    std::vector<Span> m_spans;
};
