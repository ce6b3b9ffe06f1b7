#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <vector>

namespace ImageMeta {

// One knot of a path: the control point before it, the point itself and the
// control point after it, as fractions of the picture's width (x) and
// height (y).
struct PathKnot
{
    QPointF before;
    QPointF anchor;
    QPointF after;
};

struct SubPath
{
    bool closed = true;
    std::vector<PathKnot> knots;
};

struct ClippingPath
{
    QString name;
    std::vector<SubPath> subpaths;
};

// Reads the clipping path out of a picture's image resource block (the
// "8BIM" resources a picture editor stores in JPEG and TIFF files): the
// resource 2999 names the clipping path, and the path resource (2000 to
// 2997) of that name holds its 26-byte records. Every length and count
// comes from the file: each is checked against the bytes left, and at most
// MaxResources resources and MaxKnots knots are read.
class ClippingPathReader
{
public:
    static constexpr int MaxResources = 4096;
    static constexpr int MaxKnots = 65536;
    static constexpr int ClippingPathNameId = 2999;
    static constexpr int FirstPathId = 2000;
    static constexpr int LastPathId = 2997;

    // False, with the reason, when the block is damaged or has no clipping
    // path; the path is only filled on success.
    static bool Read(const QByteArray& block, ClippingPath& path, QString* error = nullptr);
    // The data of the first resource with that identifier, with its name.
    static bool FindResource(const QByteArray& block, int id, QByteArray& data, QByteArray* name = nullptr,
                             QString* error = nullptr);
    // The records of one path resource.
    static bool ReadPathRecords(const QByteArray& data, std::vector<SubPath>& subpaths, QString* error = nullptr);
};

} // namespace ImageMeta
