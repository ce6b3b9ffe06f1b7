#pragma once

#include <QByteArray>

#include <functional>

namespace ImageMeta {

// The marker segments of a JPEG file before its image data, each length
// checked against the bytes left.
class JpegSegments
{
public:
    static bool IsJpeg(const QByteArray& file) { return file.startsWith("\xFF\xD8"); }
    // Calls visit(marker, payload) for each segment with a length until it
    // answers false or the image data starts; false for a file that is no
    // JPEG or whose segments run past its end.
    static bool ForEach(const QByteArray& file, const std::function<bool(int marker, const QByteArray& payload)>& visit);
};

} // namespace ImageMeta
