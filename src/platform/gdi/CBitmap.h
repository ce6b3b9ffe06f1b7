#pragma once

#include "platform/kernel/CRefCount.h"

namespace VorelGDI {

// A bitmap of the graphics library, shared through Kernel::CPtr. The kinds
// say how the pixels are held.
class CBitmap : public Kernel::CRefCount
{
public:
    ~CBitmap() override = default;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual int GetBitsPerPixel() const = 0;
    // True when the alpha channel counts when the bitmap is drawn.
    virtual bool IsTransparent() const = 0;

protected:
    CBitmap() = default;
    CBitmap(const CBitmap&) = default;
    CBitmap& operator=(const CBitmap&) = default;
};

} // namespace VorelGDI
