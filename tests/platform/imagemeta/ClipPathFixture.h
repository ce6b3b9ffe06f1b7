#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <vector>

// Image resource blocks as picture editors write them, and JPEG files that
// carry them, for the clipping path tests and seeds.
namespace ClipPathFixture {

// One resource: "8BIM", the identifier, the padded Pascal name, the size
// and the padded data.
QByteArray Resource(int id, const QByteArray& name, const QByteArray& data);
// The records of a path: one closed sub-path through the points (fractions
// of width and height), each knot with its controls on the point.
QByteArray ClosedPath(const std::vector<QPointF>& points);
// A block naming the path "Outline" as the clipping path.
QByteArray ClippingBlock(const std::vector<QPointF>& points);
// A small JPEG with the block in "Photoshop 3.0" APP13 segments (split in
// two when split is set).
QByteArray JpegWithResources(const QByteArray& block, bool split);

} // namespace ClipPathFixture
