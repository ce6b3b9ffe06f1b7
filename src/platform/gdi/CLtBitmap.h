#pragma once

#include <QImage>

#include "platform/common/VCObject.h"
#include "platform/gdi/CBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/Types.h"

class CArchive;

class PropertyExchange;

namespace VorelGDI {

// A 32-bit bitmap with alpha held in a QImage (premultiplied ARGB), with a
// resolution in dots per inch. A bitmap that is not transparent draws as
// opaque whatever its alpha says.
//
// Stored forms (archive and property) carry the size, the depth, the flags
// and the pixels as PNG; see docs/formats.md "Bitmaps".
class CLtBitmap : public CBitmap, public VCObject
{
    DECLARE_SERIAL(CLtBitmap)

public:
    // Larger bitmaps are refused rather than risking an allocation of
    // gigabytes from a size read out of a file.
    static constexpr int MaxSide = 32768;
    static constexpr long long MaxPixels = 1LL << 28;
    static constexpr int DefaultResolution = 96;

    // An empty bitmap (no pixels) until Create.
    CLtBitmap() = default;
    // Takes a copy of the image converted to premultiplied ARGB; transparent
    // when the image has an alpha channel.
    explicit CLtBitmap(const QImage& image);
    CLtBitmap(const CLtBitmap& other) = default;
    CLtBitmap& operator=(const CLtBitmap& other) = default;

    // New pixels of that size, all zero (transparent black). Only 32 bits per
    // pixel are held; the colour order and origin (0 = top row first) are
    // kept for callers that hand the bits on. False, and the bitmap
    // unchanged, for another depth or a size that is not positive or too
    // large.
    bool Create(int width, int height, int bitsPerPixel, int colourOrder, int origin);
    bool IsValid() const { return !m_image.isNull(); }

    int GetWidth() const override { return m_image.width(); }
    int GetHeight() const override { return m_image.height(); }
    int GetBitsPerPixel() const override { return IsValid() ? 32 : 0; }
    int GetColourOrder() const { return m_nColourOrder; }
    int GetOrigin() const { return m_nOrigin; }

    bool IsTransparent() const override { return m_bTransparent; }
    void SetTransparent(bool transparent) { m_bTransparent = transparent; }

    int GetXResolution() const { return m_nXResolution; }
    int GetYResolution() const { return m_nYResolution; }
    // Throws CInvalidArgException for a resolution below 1.
    void SetResolution(int xDpi, int yDpi);

    // Every pixel becomes that opaque colour.
    void Clear(BYTE red, BYTE green, BYTE blue);
    // Every pixel keeps its colour with the alpha value (255 opaque).
    void SetAlphaToValue(BYTE alpha);

    // The pixel as straight (not premultiplied) ARGB; throws
    // CInvalidArgException outside the bitmap.
    QRgb GetPixel(int x, int y) const;

    // The pixels (Format_ARGB32_Premultiplied). Painting into the mutable one
    // is how render contexts draw into the bitmap.
    const QImage& GetImage() const { return m_image; }
    QImage& GetImage() { return m_image; }

    // Reading refuses (CArchiveException::genericException, bitmap
    // unchanged) a size over the limits, another depth, a resolution below
    // 1, and PNG data that does not decode to exactly the stored size.
    void Serialize(CArchive& ar) override;
    // "Width", "Height", "BitsPerPixel", "Transparent", "XResolution",
    // "YResolution" and "Data" (the PNG bytes in base64). Reading refuses
    // what the archive form refuses and leaves the bitmap unchanged then.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    struct Stored;
    static bool Decode(const Stored& stored, QImage& image);
    void Apply(const Stored& stored, QImage&& image);
    bool ExchangeProperties(PropertyExchange& ex);

    QImage m_image;
    int m_nColourOrder = 1;
    int m_nOrigin = 0;
    bool m_bTransparent = false;
    int m_nXResolution = DefaultResolution;
    int m_nYResolution = DefaultResolution;
};

// Reads a bitmap written with CArchive::WriteObject (null for the null
// tag); a back reference shares the bitmap read before.
CArchive& operator>>(CArchive& ar, Kernel::CPtr<CLtBitmap>& bitmap);

} // namespace VorelGDI
