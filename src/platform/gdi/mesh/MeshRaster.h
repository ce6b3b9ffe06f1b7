#pragma once

#include <vector>

#include <QPointF>

class QImage;

namespace VorelGDI {

class IBitmapResampler;

// Draws a bitmap bent through a grid of (cells + 1) x (cells + 1) points:
// sourcePoints are pixel positions in the source, targetPoints where each
// goes in the target (pixels). Each grid cell is two triangles mapped
// affinely; pixels whose centres fall inside a triangle take the source
// colour at the matching point (through the resampler, or bilinearly), and
// are written over the target (which starts transparent). Points that are
// not finite leave their triangles out. False when the resampler aborted.
bool DrawMeshTriangles(const QImage& source, int cells, const std::vector<QPointF>& sourcePoints,
                       const std::vector<QPointF>& targetPoints, QImage& target,
                       const IBitmapResampler* resampler);

// The bilinear sample of a premultiplied image, clamped at its edges.
QRgb SampleBilinear(const QImage& source, double x, double y);

} // namespace VorelGDI
