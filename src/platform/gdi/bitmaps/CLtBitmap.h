#pragma once

#include <QImage>
#include <QUuid>

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/Types.h"

class CArchive;

class PropertyExchange;

namespace VorelGDI {

// A bitmap held in a QImage (premultiplied ARGB), with a resolution in dots
// per inch and a colour depth that it stands for: a bitmap of fewer than 32
// bits per pixel holds only colours of that depth (the pixels are reduced
// when the depth is set) and no alpha. A bitmap that is not transparent
// draws as opaque whatever its alpha says.
//
// Stored forms (archive and property) carry the size, the depth, the flags,
// the container format and the pixels as PNG; see docs/formats.md "Bitmaps".
class CLtBitmap : public CBitmap, public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CLtBitmap)

public:
    // Larger bitmaps are refused rather than risking an allocation of
    // gigabytes from a size read out of a file.
    static constexpr int MaxSide = 32768;
    static constexpr long long MaxPixels = 1LL << 28;
    static constexpr int DefaultResolution = 96;
    // The container format of pictures written as PNG.
    static constexpr QUuid PngContainerFormat{0x1B7CFAF4, 0x713F, 0x473C, 0xBB, 0xCD,
                                              0x61, 0x37, 0x42, 0x5F, 0xAE, 0xAF};
    static constexpr QUuid JpegContainerFormat{0x19E4A5AA, 0x5662, 0x4FC5, 0xA0, 0xC0,
                                               0x17, 0x58, 0x02, 0x8E, 0x10, 0x57};
    static constexpr QUuid GifContainerFormat{0x1F8A5601, 0x7D4D, 0x4CBD, 0x9C, 0x82,
                                              0x1B, 0xC8, 0xD4, 0xEE, 0xB9, 0xA5};
    // Resampling options of Resize.
    enum : int
    {
        ResampleNearest = 0,
        ResampleSmooth = 2
    };
    // Whether a depth is one a bitmap can stand for.
    static bool IsKnownDepth(int bitsPerPixel);
    // Whether pixels of that size may be made: positive and within the limits.
    static bool IsAllowedSize(int width, int height);
    // The bytes every buffer of one picture's decode may take together.
    static constexpr long long MaxDecodeBytes = MaxPixels * 4;
    // A picture file claims at most this many pixels for each of its bytes
    // (beyond the first MinDecodePixels): far above what a codec packs into
    // a byte, far below what a made-up header claims.
    static constexpr long long DecodePixelsPerFileByte = 1024;
    static constexpr long long MinDecodePixels = 1LL << 20;
    // Whether a picture of that size, claimed by a file of fileSize bytes,
    // may be decoded into buffers of bytesPerPixel bytes a pixel in all.
    static bool IsAllowedDecode(int width, int height, qint64 fileSize, int bytesPerPixel);
    // Whether every pixel is opaque: true for a form without alpha, read
    // for the two 32-bit forms with it, false for any other with alpha.
    static bool IsEveryPixelOpaque(const QImage& image);

    // An empty bitmap (no pixels) until Create.
    CLtBitmap();
    // Takes a copy of the image converted to premultiplied ARGB; transparent
    // when the image has an alpha channel.
    explicit CLtBitmap(const QImage& image);
    // The same for pixels decoded from a file of that depth (a known one,
    // else 32); the pixels are taken as they are.
    CLtBitmap(const QImage& image, int bitsPerPixel);
    CLtBitmap(const CLtBitmap& other) = default;
    CLtBitmap& operator=(const CLtBitmap& other) = default;

    // New pixels of that size, all zero (transparent black), at 32 bits per
    // pixel; the colour order and origin (0 = top row first) are kept for
    // callers that hand the bits on. False, and the bitmap unchanged, for
    // another depth or a size that is not positive or too large.
    bool Create(int width, int height, int bitsPerPixel, int colourOrder, int origin);
    // Takes the pixels of a 32-bit capture (Format_ARGB32: straight alpha)
    // as a transparent bitmap of 32 bits per pixel of the capture's size. False, and the bitmap unchanged, for an empty
    // capture or one of a size Create refuses.
    bool CreateFromDib(const QImage& dib);
    bool IsValid() const { return !m_image.isNull(); }

    int GetWidth() const override { return m_image.width(); }
    int GetHeight() const override { return m_image.height(); }
    int GetBitsPerPixel() const override { return IsValid() ? m_nBitsPerPixel : 0; }
    // 1 and 4 bits take black and white and the sixteen standard colours, 8
    // bits the 216 colours of the 6 x 6 x 6 cube (or with palette the
    // picture's own colours, at most that many), 16 bits five bits per
    // primary; below 32 bits the alpha is dropped (each pixel keeps its
    // colour, opaque) and the bitmap is no longer transparent.
    bool SetColourDepth(int bitsPerPixel, bool palette) override;
    // Reduces the pixels to 8 bits, each taking the nearest colour of the
    // palette (1 to 256 opaque colours); the alpha is dropped as above.
    // False, and the bitmap unchanged, without pixels or with no colours.
    bool SetColourDepth(const QVector<QRgb>& palette);
    // The table the pixels of a bitmap of 8 bits per pixel or less take:
    // its own colours when there are few enough for the depth, else the
    // depth's standard table; empty above 8 bits.
    QVector<QRgb> GetPalette() const;
    // The palette entry nearest to the colour word; -1 above 8 bits.
    int GetColourIndex(DWORD colour) const;
    // Four bytes a pixel, blue, green, red, alpha (premultiplied), row by
    // row from the top, after the width, height and depth (four bytes each,
    // low byte first) and the transparency (one byte).
    DWORD GetChecksum() const override;
    // New pixels of that size, resampled (ResampleNearest, or any other
    // option smooth); a depth below 24 is kept by reducing the result
    // again. False, and the bitmap unchanged, for a size that Create
    // refuses or a bitmap without pixels.
    bool Resize(int width, int height, int resampling);

    // The file format the bitmap is written as when exported (null for the
    // exporter's choice).
    const QUuid& GetContainerFormat() const { return m_containerFormat; }
    void SetContainerFormat(const QUuid& format) { m_containerFormat = format; }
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
    // The pixels as a bitmap that is not transparent draws them, alpha
    // dropped: the pixels themselves when every one is opaque already (a
    // decoded photo), which is found once for each change of them, else a
    // copy without alpha made once. Safe from any thread.
    QImage GetOpaqueImage() const;

    // Reading refuses (CArchiveException::genericException, bitmap
    // unchanged) a size over the limits, an unknown depth, a resolution
    // below 1, a container format that is no identifier, and PNG data that
    // does not decode to exactly the stored size.
    void Serialize(CArchive& ar) override;
    // The same form for a holder that stores the bitmap inside its own
    // data: it keeps the form's schema itself (storing always writes the
    // current one).
    static UINT GetCurrentFormSchema();
    void SerializeForm(CArchive& ar, UINT schema);
    // "Width", "Height", "BitsPerPixel", "Transparent", "XResolution",
    // "YResolution", "ContainerFormat" and "Data" (the PNG bytes in base64). Reading refuses
    // what the archive form refuses and leaves the bitmap unchanged then.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool IsEqual(const CBitmap& other) const override;

private:
    struct Stored;
    // The pixels as that depth holds them (see SetColourDepth); with
    // coloursOf, the palette is made of that image's colours.
    static QImage Reduced(const QImage& image, int bitsPerPixel, bool palette,
                          const QImage* coloursOf = nullptr);
    static bool Decode(const Stored& stored, QImage& image);
    void Apply(const Stored& stored, QImage&& image);

    QImage m_image;
    // What GetOpaqueImage found, for the pixels of one cache key; shared
    // by copies, which hold the same pixels until one changes them.
    struct OpaqueForm;
    std::shared_ptr<OpaqueForm> m_opaque;
    int m_nColourOrder = 1;
    int m_nOrigin = 0;
    bool m_bTransparent = false;
    int m_nXResolution = DefaultResolution;
    int m_nYResolution = DefaultResolution;
    int m_nBitsPerPixel = 32;
    QUuid m_containerFormat;
};

// Reads a bitmap written with CArchive::WriteObject (null for the null
// tag); a back reference shares the bitmap read before.
CArchive& operator>>(CArchive& ar, Kernel::CPtr<CLtBitmap>& bitmap);

} // namespace VorelGDI
