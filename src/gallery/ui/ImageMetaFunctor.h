#pragma once

class IAlbumImage;

// One test of the media bar's filter on an album picture; it reads the
// picture's path and metadata items only.
class ImageMetaFunctor
{
public:
    virtual bool Matches(IAlbumImage& image) const = 0;
    virtual ~ImageMetaFunctor() = default;
};
