#pragma once

#include <QImage>

// The icons shown for a gallery image without its own: a grey bar while it
// is not cached yet, the words "Failed To Load" when its picture cannot be
// loaded. Made once for the program, both 150 x 150.
class GalleryIconPlaceholders
{
public:
    static constexpr int kSide = 150;
    static const QImage& NotCached();
    static const QImage& Failed();
};
