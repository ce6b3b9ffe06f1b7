#pragma once

#include "platform/gdi/DocResource.h"

namespace VorelGDI {

// A raster picture.
class BitmapResource : public DocResource
{
    DECLARE_DYNAMIC(BitmapResource)

public:
    BitmapResource() = default;
    ~BitmapResource() override = default;
};

} // namespace VorelGDI
