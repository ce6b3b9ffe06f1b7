#pragma once

#include "platform/gdi/BitmapResource.h"

namespace VorelGDI {

// A picture cut into a grid of tiles (border art); a bitmap resource.
class VOZBitmapResource : public BitmapResource
{
    DECLARE_DYNAMIC(VOZBitmapResource)

public:
    VOZBitmapResource() = default;
    ~VOZBitmapResource() override = default;
};

} // namespace VorelGDI
