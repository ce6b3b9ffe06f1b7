#pragma once

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {

// A bitmap of the graphics library, shared through Kernel::CPtr. The kinds
// say how the pixels are held.
class CBitmap : public Kernel::CRefCount
{
public:
    ~CBitmap() override = default;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // The colour depth the bitmap stands for (1, 4, 8, 16, 24 or 32); 0
    // without pixels.
    virtual int GetBitsPerPixel() const = 0;
    // True when the alpha channel counts when the bitmap is drawn.
    virtual bool IsTransparent() const = 0;

    // Reduces the pixels to what that depth can hold. With palette, depths
    // of 8 bits and less keep the picture's own colours when they fit and
    // take the standard palette otherwise; without, they take the standard
    // palette. False, and the bitmap unchanged, for another depth or a
    // bitmap without pixels.
    virtual bool SetColourDepth(int bitsPerPixel, bool palette) = 0;

    // A CRC-32 over the size, the depth, the transparency and the pixels,
    // taken in one byte order: the same bitmap gives the same number on
    // every run and machine, so files named by it are shared.
    virtual DWORD GetChecksum() const = 0;

    // The same kind, size, depth and pixels.
    bool operator==(const CBitmap& other) const { return this == &other || IsEqual(other); }
    bool operator!=(const CBitmap& other) const { return !(*this == other); }

protected:
    CBitmap() = default;
    CBitmap(const CBitmap&) = default;
    CBitmap& operator=(const CBitmap&) = default;

    virtual bool IsEqual(const CBitmap& other) const = 0;
};

} // namespace VorelGDI
