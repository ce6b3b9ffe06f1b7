/*
 * Holds a bitmap as premultiplied 32-bit pixels whatever its nominal depth; the depth is a number
 * kept beside them, and reducing it replaces the colours, not the layout. The scan line casts to
 * QRgb rely on that layout, so code that replaces m_image converts to it first. Both stored forms
 * pass through one description with PNG data: Decode checks it and makes the image, and only then
 * does Apply change the bitmap, so a failed read leaves it as it was. Palettes are worked out from
 * the pixels on request. The form without alpha is kept between calls and found again by the
 * image's cache key.
 */
#include "platform/gdi/bitmaps/CLtBitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/bitmaps/PaletteIndex.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

// Schema 2 added the container format.
IMPLEMENT_SERIAL(CLtBitmap, VCObject, VERSIONABLE_SCHEMA | 2)

namespace {
// Has to stay equal to the number in IMPLEMENT_SERIAL. SerializeForm writes this schema and reads
// those from 1 up to it.
constexpr UINT kCurrentSchema = 2;
}

// The stored description of a bitmap, checked before any pixels are made.
struct CLtBitmap::Stored
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool transparent = false;
    int xResolution = DefaultResolution;
    int yResolution = DefaultResolution;
    CString containerFormat;
    QByteArray png;

    // The format of the text: null for empty text, none for text that is
    // no identifier.
    static std::optional<QUuid> ContainerFormatOf(const CString& text);
    // Both sides must be 0. A width of 0 with a height of 5 is not empty, and IsAllowedSize then
    // refuses it.
    bool IsEmpty() const { return width == 0 && height == 0; }
    // An empty bitmap has no depth; any other has a known depth and a size
    // within the limits. Both have a resolution of at least 1 dpi and a
    // container format that is empty or an identifier.
    bool HasValidHeader() const
    {
        if (xResolution < 1 || yResolution < 1 || !ContainerFormatOf(containerFormat))
            return false;
        if (IsEmpty())
            return bitsPerPixel == 0;
        return IsKnownDepth(bitsPerPixel) && IsAllowedSize(width, height);
    }
};

namespace {

CString TextOf(const QUuid& format)
{
    // A null identifier becomes empty text, which ContainerFormatOf turns back into null.
    return format.isNull() ? CString() : CString(format.toString(QUuid::WithBraces));
}

} // namespace

std::optional<QUuid> CLtBitmap::Stored::ContainerFormatOf(const CString& text)
{
    if (text.IsEmpty())
        return QUuid();
    const QUuid format = QUuid::fromString(text.ToQString());
    // QUuid gives null for text it cannot parse, so null means failure here; the caller must be
    // able to tell it from the null of empty text.
    if (format.isNull())
        return std::nullopt;
    return format;
}

namespace {

QByteArray EncodePng(const QImage& image)
{
    // An empty bitmap has no PNG data at all, which is what Decode expects of one.
    if (image.isNull())
        return QByteArray();
    // PNG holds straight alpha; every premultiplied pixel maps back exactly.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        throw CArchiveException(CArchiveException::genericException);
    return bytes;
}

} // namespace

bool CLtBitmap::Decode(const Stored& stored, QImage& image)
{
    // Pixel data exactly when there are pixels.
    if (!stored.HasValidHeader() || stored.IsEmpty() != stored.png.isEmpty())
        return false;
    if (stored.IsEmpty()) {
        image = QImage();
        return true;
    }
    // QBuffer needs an array it may change, so it gets a copy; the bytes stay shared, as the
    // buffer is only read.
    QByteArray bytes = stored.png;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // An orientation mark in the data must not turn the picture, as that could swap the sides and
    // break the comparison with the stored size.
    reader.setAutoTransform(false);
    // The header's size must be the stored one before anything is decoded.
    if (reader.size() != QSize(stored.width, stored.height))
        return false;
    QImage decoded;
    if (!reader.read(&decoded) || decoded.size() != QSize(stored.width, stored.height))
        return false;
    image = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A conversion that runs out of memory gives a null image, which counts as a failed read.
    return !image.isNull();
}

// Call only after Decode has accepted the same description: the container format is dereferenced
// without a test. Colour order and origin are not part of the stored form and keep their values.
// The opaque form needs no reset, because the new image has another cache key.
void CLtBitmap::Apply(const Stored& stored, QImage&& image)
{
    m_image = std::move(image);
    m_bTransparent = stored.transparent;
    m_nXResolution = stored.xResolution;
    m_nYResolution = stored.yResolution;
    // An empty bitmap is stored with depth 0, which is no known depth, so it takes 32 in memory.
    m_nBitsPerPixel = stored.IsEmpty() ? 32 : stored.bitsPerPixel;
    m_containerFormat = *Stored::ContainerFormatOf(stored.containerFormat);
}

void CLtBitmap::Serialize(CArchive& ar)
{
    // Called directly rather than through ReadObject: the current form.
    UINT schema = ar.IsLoading() ? ar.GetObjectSchema() : kCurrentSchema;
    // Here -1 means that no object header supplied a schema.
    if (schema == static_cast<UINT>(-1))
        schema = kCurrentSchema;
    SerializeForm(ar, schema);
}

UINT CLtBitmap::GetCurrentFormSchema()
{
    return kCurrentSchema;
}

// The order is width, height, depth, transparency, both resolutions, PNG length, PNG bytes and,
// from schema 2, the container format. The newest part comes last, so schema 1 data is simply a
// shorter run of the same fields. Storing and loading list the fields separately and must be
// changed together.
void CLtBitmap::SerializeForm(CArchive& ar, UINT schema)
{
    if (ar.IsStoring())
        schema = kCurrentSchema;
    if (schema < 1 || schema > kCurrentSchema)
        throw CArchiveException(CArchiveException::badSchema);
    if (ar.IsStoring()) {
        // Encoded and measured before the first write, so a failure here leaves no half-written
        // bitmap in the archive.
        const QByteArray png = EncodePng(m_image);
        if (png.size() > std::numeric_limits<LONG>::max())
            throw CArchiveException(CArchiveException::genericException);
        ar << LONG(GetWidth()) << LONG(GetHeight()) << LONG(GetBitsPerPixel()) << m_bTransparent
           << LONG(m_nXResolution) << LONG(m_nYResolution) << DWORD(png.size());
        if (!png.isEmpty())
            ar.Write(png.constData(), static_cast<UINT>(png.size()));
        ar << TextOf(m_containerFormat);
        return;
    }
    Stored stored;
    LONG width = 0, height = 0, depth = 0, xDpi = 0, yDpi = 0;
    DWORD size = 0;
    ar >> width >> height >> depth >> stored.transparent >> xDpi >> yDpi >> size;
    stored.width = width;
    stored.height = height;
    stored.bitsPerPixel = depth;
    stored.xResolution = xDpi;
    stored.yResolution = yDpi;
    // Sizes are checked before the data is read, so that a damaged length
    // never makes a large allocation.
    if (!stored.HasValidHeader() || stored.IsEmpty() != (size == 0))
        throw CArchiveException(CArchiveException::genericException);
    if (size > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    stored.png.resize(static_cast<qsizetype>(size));
    if (size)
        ar.Read(stored.png.data(), size);
    // With schema 1 the text stays empty, which Apply turns into a null identifier.
    if (schema >= 2)
        ar >> stored.containerFormat;
    QImage image;
    if (!Decode(stored, image))
        throw CArchiveException(CArchiveException::genericException);
    Apply(stored, std::move(image));
}

bool CLtBitmap::ExchangeProperties(PropertyExchange& ex)
{
    // The node describes a whole bitmap: reading starts from the stored
    // form's defaults, not from this bitmap.
    Stored stored;
    CString data;
    if (ex.IsStoring()) {
        stored.width = GetWidth();
        stored.height = GetHeight();
        stored.bitsPerPixel = GetBitsPerPixel();
        stored.transparent = m_bTransparent;
        stored.xResolution = m_nXResolution;
        stored.yResolution = m_nYResolution;
        stored.containerFormat = TextOf(m_containerFormat);
        // The property form carries the same PNG bytes as the archive, as base64 text.
        data = CString(QString::fromLatin1(EncodePng(m_image).toBase64()));
    }
    // Serves both directions: storing writes the values filled in above, loading replaces the
    // defaults. Width, height and depth default to 0, the header of an empty bitmap.
    if (!Props::Exchange(ex, u"Width", stored.width, 0) ||
        !Props::Exchange(ex, u"Height", stored.height, 0) ||
        !Props::Exchange(ex, u"BitsPerPixel", stored.bitsPerPixel, 0) ||
        !Props::Exchange(ex, u"Transparent", stored.transparent, false) ||
        !Props::Exchange(ex, u"XResolution", stored.xResolution, int(DefaultResolution)) ||
        !Props::Exchange(ex, u"YResolution", stored.yResolution, int(DefaultResolution)) ||
        !Props::Exchange(ex, u"ContainerFormat", stored.containerFormat) ||
        !Props::Exchange(ex, u"Data", data))
        return false;
    if (ex.IsStoring())
        return true;
    // The abort option makes a stray character an error instead of skipping it. toLatin1 turns
    // characters outside Latin-1 into '?', which is not base64 and is refused as well.
    const auto decoded =
        QByteArray::fromBase64Encoding(data.ToQString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    stored.png = *decoded;
    QImage image;
    if (!Decode(stored, image))
        return false;
    Apply(stored, std::move(image));
    return true;
}

// What GetOpaqueImage last worked out. It has a lock because that method is const yet fills this
// in, and may run on several threads at once.
struct CLtBitmap::OpaqueForm
{
    std::mutex lock;
    // 0 is the key of a null image, which GetOpaqueImage returns before it looks here, so a fresh
    // form matches no real image.
    qint64 key = 0;
    // Every pixel of the image of that key is opaque.
    bool opaque = false;
    // Otherwise its pixels without alpha.
    QImage converted;
};

bool CLtBitmap::IsEveryPixelOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    // Other formats with alpha are not examined. False only sends the caller to the conversion, so
    // it is the harmless answer.
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return false;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        // The alpha of the whole line at once: a branch a pixel keeps the
        // loop from being vectorised.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // A bit survives only if every pixel of the line has it, so the alpha stays 255 only when
        // all are opaque: 0xff and 0x80 leave 0x80. The test after each line ends the search at
        // the first line with a transparent pixel.
        QRgb all = 0xff000000u;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if (qAlpha(all) != 255)
            return false;
    }
    return true;
}

QImage CLtBitmap::GetOpaqueImage() const
{
    if (m_image.isNull())
        return m_image;
    if (!m_opaque)
        return m_image.convertToFormat(QImage::Format_RGB32);
    // The key changes when the image is altered or replaced, so methods that change pixels need
    // not clear the kept form.
    const qint64 key = m_image.cacheKey();
    // Held until the return, so that another thread cannot replace the converted image while it is
    // being copied out.
    const std::lock_guard<std::mutex> hold(m_opaque->lock);
    if (m_opaque->key != key) {
        // Drawing converted the pixels at every draw, which cost a photo
        // several times its drawing.
        const bool opaque =
            m_image.format() == QImage::Format_ARGB32_Premultiplied && IsEveryPixelOpaque(m_image);
        m_opaque->key = key;
        m_opaque->opaque = opaque;
        // An opaque image is handed out itself, so no second copy of its pixels is kept.
        m_opaque->converted = opaque ? QImage() : m_image.convertToFormat(QImage::Format_RGB32);
    }
    return m_opaque->opaque ? m_image : m_opaque->converted;
}

CLtBitmap::CLtBitmap() : m_opaque(std::make_shared<OpaqueForm>())
{
}

// Transparency is taken from the image passed in; the converted one has an alpha channel in every
// case.
CLtBitmap::CLtBitmap(const QImage& image)
    : m_image(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)), m_opaque(std::make_shared<OpaqueForm>()),
      m_bTransparent(image.hasAlphaChannel())
{
}

CLtBitmap::CLtBitmap(const QImage& image, int bitsPerPixel)
    : CLtBitmap(image)
{
    // Records the depth without reducing the colours. An unknown depth such as 15 becomes 32.
    m_nBitsPerPixel = IsKnownDepth(bitsPerPixel) ? bitsPerPixel : 32;
    if (m_nBitsPerPixel < 32)
        m_bTransparent = false;
}

bool CLtBitmap::IsKnownDepth(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

bool CLtBitmap::IsAllowedSize(int width, int height)
{
    // Multiplied in 64 bits, so the product cannot overflow int before it meets the limit.
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide &&
           static_cast<long long>(width) * height <= MaxPixels;
}

// Ties the size a picture claims to the length of its file, so a few bytes cannot ask for a huge
// image. The claim may reach a fixed minimum plus a share for each file byte, but no more than
// MaxPixels, and the decoded pixels must also fit MaxDecodeBytes.
bool CLtBitmap::IsAllowedDecode(int width, int height, qint64 fileSize, int bytesPerPixel)
{
    if (!IsAllowedSize(width, height) || fileSize < 0 || bytesPerPixel <= 0)
        return false;
    const long long pixels = static_cast<long long>(width) * height;
    // Dividing first keeps the multiplication below from overflowing on a very long file. With,
    // say, a minimum of 1000, 100 pixels a byte and a maximum of 9000, a file of 80 bytes may
    // claim 1000 + 8000 = 9000, and any longer one gets the maximum directly.
    const long long claimable = fileSize > (MaxPixels - MinDecodePixels) / DecodePixelsPerFileByte
                                    ? MaxPixels
                                    : MinDecodePixels + fileSize * DecodePixelsPerFileByte;
    return pixels <= claimable && pixels <= MaxDecodeBytes / bytesPerPixel;
}

bool CLtBitmap::Create(int width, int height, int bitsPerPixel, int colourOrder, int origin)
{
    // Only 32 bits can be created; smaller depths come from SetColourDepth.
    if (bitsPerPixel != 32 || !IsAllowedSize(width, height))
        return false;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    // A new QImage holds undefined pixels until it is filled. Colour order and origin below are
    // only recorded and do not change how the rows are laid out.
    image.fill(Qt::transparent);
    m_image = std::move(image);
    m_nBitsPerPixel = 32;
    m_nColourOrder = colourOrder;
    m_nOrigin = origin;
    return true;
}

bool CLtBitmap::CreateFromDib(const QImage& dib)
{
    if (dib.isNull() || !IsAllowedSize(dib.width(), dib.height()))
        return false;
    // A capture without an alpha channel reads as opaque.
    QImage image = dib.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    m_image = std::move(image);
    // The new pixels start with an empty form of their own.
    m_opaque = std::make_shared<OpaqueForm>();
    m_nBitsPerPixel = 32;
    m_bTransparent = true;
    return true;
}

void CLtBitmap::SetResolution(int xDpi, int yDpi)
{
    // Both values are checked before either is set. HasValidHeader demands the same minimum, so a
    // resolution set here can be read back.
    if (xDpi < 1 || yDpi < 1)
        throw CInvalidArgException(u"bitmap resolution below 1 dpi");
    m_nXResolution = xDpi;
    m_nYResolution = yDpi;
}

void CLtBitmap::Clear(BYTE red, BYTE green, BYTE blue)
{
    // The colour is filled in fully opaque, as QColor takes alpha 255 when none is given.
    if (IsValid())
        m_image.fill(QColor(red, green, blue));
}

void CLtBitmap::SetAlphaToValue(BYTE alpha)
{
    for (int y = 0; y < m_image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            // The old alpha has to be taken out first, or it would darken the colour a second
            // time. Red 255 at alpha 128 is held as 128; it goes back to 255 and becomes 64 for
            // alpha 64. Alpha 0 loses the colour for good: raising it later gives black.
            const QRgb straight = qUnpremultiply(line[x]);
            line[x] = qPremultiply(qRgba(qRed(straight), qGreen(straight), qBlue(straight), alpha));
        }
    }
}

QRgb CLtBitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        throw CInvalidArgException(u"pixel outside the bitmap");
    // Returns straight alpha, so a colour at low alpha comes back only as closely as its
    // premultiplied value allowed.
    return qUnpremultiply(reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]);
}

namespace {

// The sixteen colours of the standard 4-bit palette.
QVector<QRgb> StandardPalette16()
{
    QVector<QRgb> table;
    for (int i = 0; i < 16; ++i) {
        // Bits 0, 1 and 2 switch red, green and blue on, and bit 3 chooses the bright level: 1 is
        // (128, 0, 0) and 9 is (255, 0, 0). The rule would make 7 the darker grey and 8 a second
        // black, so these two are set by hand.
        const int level = (i & 8) ? 255 : 128;
        if (i == 7)
            table.append(qRgb(192, 192, 192));
        else if (i == 8)
            table.append(qRgb(128, 128, 128));
        else
            table.append(qRgb((i & 1) ? level : 0, (i & 2) ? level : 0, (i & 4) ? level : 0));
    }
    return table;
}

QVector<QRgb> ColourCube216()
{
    // Six levels a channel, 51 apart, reach from 0 to 255. The index is 36r + 6g + b: levels 1, 2,
    // 3 give entry 51 with the colour (51, 102, 153).
    QVector<QRgb> table;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                table.append(qRgb(r * 51, g * 51, b * 51));
    return table;
}

// The distinct colours of an opaque image when there are at most limit of
// them; empty otherwise.
QVector<QRgb> OwnColours(const QImage& opaque, int limit)
{
    QVector<QRgb> colours;
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            if (colours.contains(line[x]))
                continue;
            // Exactly limit colours are still accepted; the next new one ends the scan. This also
            // keeps the linear search short, as the list never grows past limit.
            if (colours.size() == limit)
                return {};
            colours.append(line[x]);
        }
    }
    return colours;
}

// The table a depth of 8 bits or less takes: the picture's own colours
// when asked and few enough, else the standard one of the depth.
QVector<QRgb> PaletteOf(const QImage& opaque, int bitsPerPixel, bool own)
{
    QVector<QRgb> table;
    // The depth gives 2, 16 or 256 colours at most. With one colour more the picture gets the
    // standard table instead.
    if (own)
        table = OwnColours(opaque, std::min(1 << bitsPerPixel, 256));
    if (!table.isEmpty())
        return table;
    if (bitsPerPixel == 1)
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    if (bitsPerPixel == 4)
        return StandardPalette16();
    return ColourCube216();
}

} // namespace

QVector<QRgb> CLtBitmap::GetPalette() const
{
    if (!IsValid() || m_nBitsPerPixel > 8)
        return {};
    // Going through ARGB32 takes the alpha out of the colours before it is dropped, as Reduced
    // does, so both see the same colours. The scan is repeated at every call, and the order of the
    // entries follows the pixels.
    const QImage opaque = m_image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
    return PaletteOf(opaque, m_nBitsPerPixel, true);
}

int CLtBitmap::GetColourIndex(DWORD colour) const
{
    const QVector<QRgb> palette = GetPalette();
    // Empty for a bitmap without pixels and for depths above 8 bits alike.
    if (palette.isEmpty())
        return -1;
    PaletteIndex index(palette);
    return index.IndexOf(qRgb(GetRedOf(colour), GetGreenOf(colour), GetBlueOf(colour)));
}

QImage CLtBitmap::Reduced(const QImage& image, int bitsPerPixel, bool palette, const QImage* coloursOf)
{
    if (bitsPerPixel == 32)
        return image;
    // Each pixel keeps its own colour, opaque.
    const QImage opaque = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
    QImage reduced;
    if (bitsPerPixel == 24) {
        reduced = opaque;
    } else if (bitsPerPixel == 16) {
        // Five bits a channel, so each keeps one of 32 levels.
        reduced = opaque.convertToFormat(QImage::Format_RGB555);
    } else {
        // With coloursOf the table comes from another image than the one reduced; Resize passes
        // the bitmap as it was before scaling.
        const QVector<QRgb> table =
            PaletteOf(coloursOf ? coloursOf->convertToFormat(QImage::Format_RGB32) : opaque, bitsPerPixel, palette);
        // Each pixel takes the nearest colour of the table.
        reduced = opaque.convertToFormat(bitsPerPixel == 1 ? QImage::Format_Mono : QImage::Format_Indexed8,
                                         table, Qt::ThresholdDither);
    }
    QImage result = reduced.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    return result;
}

bool CLtBitmap::SetColourDepth(int bitsPerPixel, bool palette)
{
    if (!IsValid() || !IsKnownDepth(bitsPerPixel))
        return false;
    // Reduced into a separate image, so a failure leaves pixels and depth as they were. Going back
    // up to 32 does not restore lost colours, nor does it set the transparency flag again.
    QImage reduced = Reduced(m_image, bitsPerPixel, palette);
    if (reduced.isNull())
        return false;
    m_image = std::move(reduced);
    m_nBitsPerPixel = bitsPerPixel;
    if (bitsPerPixel < 32)
        m_bTransparent = false;
    return true;
}

bool CLtBitmap::SetColourDepth(const QVector<QRgb>& palette)
{
    // An index has to fit in 8 bits, hence at most 256 entries. The depth becomes 8 even for a
    // shorter palette.
    if (!IsValid() || palette.isEmpty() || palette.size() > 256)
        return false;
    PaletteIndex index(palette);
    QImage reduced(m_image.size(), QImage::Format_ARGB32_Premultiplied);
    if (reduced.isNull())
        return false;
    for (int y = 0; y < m_image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        // Each pixel keeps its own colour, opaque, before it is matched.
        for (int x = 0; x < m_image.width(); ++x)
            to[x] = index.ColourAt(index.IndexOf(qUnpremultiply(from[x])));
    }
    reduced.setDotsPerMeterX(m_image.dotsPerMeterX());
    reduced.setDotsPerMeterY(m_image.dotsPerMeterY());
    m_image = std::move(reduced);
    m_nBitsPerPixel = 8;
    m_bTransparent = false;
    return true;
}

namespace {

void AppendLittleEndian(std::array<unsigned char, 13>& header, int at, std::uint32_t value)
{
    // Replaces the four bytes from at on, lowest first: 0x0102 becomes 02 01 00 00. In 13 bytes,
    // at may be 9 at most.
    for (int i = 0; i < 4; ++i)
        header[std::size_t(at + i)] = static_cast<unsigned char>(value >> (8 * i));
}

} // namespace

DWORD CLtBitmap::GetChecksum() const
{
    // Size, depth and transparency go in before the pixels, so two bitmaps with the same pixel
    // bytes but other sides differ. A 2 by 2 bitmap is summed over 13 + 16 = 29 bytes. Resolution
    // and container format do not count.
    std::array<unsigned char, 13> header{};
    AppendLittleEndian(header, 0, std::uint32_t(GetWidth()));
    AppendLittleEndian(header, 4, std::uint32_t(GetHeight()));
    AppendLittleEndian(header, 8, std::uint32_t(GetBitsPerPixel()));
    header[12] = m_bTransparent ? 1 : 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, header.data(), uInt(header.size()));
    // An empty bitmap still has a checksum, that of its header alone.
    if (!IsValid())
        return DWORD(crc);
    const auto rowBytes = std::size_t(m_image.width()) * 4;
    std::vector<unsigned char> row;
    for (int y = 0; y < m_image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        if constexpr (std::endian::native == std::endian::little) {
            // Memory already holds each pixel low byte (blue) first.
            crc = crc32(crc, reinterpret_cast<const Bytef*>(line), uInt(rowBytes));
        } else {
            // Rebuilds the little-endian order byte by byte, so the checksum of a bitmap is the
            // same on every machine.
            row.resize(rowBytes);
            for (int x = 0; x < m_image.width(); ++x)
                for (int i = 0; i < 4; ++i)
                    row[std::size_t(4 * x + i)] = static_cast<unsigned char>(line[x] >> (8 * i));
            crc = crc32(crc, row.data(), uInt(rowBytes));
        }
    }
    return DWORD(crc);
}

bool CLtBitmap::Resize(int width, int height, int resampling)
{
    if (!IsValid() || !IsAllowedSize(width, height))
        return false;
    // Nearest only repeats pixels that exist and brings in no new colours. Any other resampling
    // value means smoothing.
    QImage resized = m_image.scaled(width, height, Qt::IgnoreAspectRatio,
                                    resampling == ResampleNearest ? Qt::FastTransformation
                                                                  : Qt::SmoothTransformation);
    // Smoothing makes colours that a small depth cannot hold: they go back
    // to the nearest of the colours the bitmap had.
    if (m_nBitsPerPixel < 24 && resampling != ResampleNearest)
        resized = Reduced(resized, m_nBitsPerPixel, true, &m_image);
    if (resized.isNull())
        return false;
    // Scaling may hand back another format, and the rest of the class reads the lines as
    // premultiplied 32-bit pixels.
    m_image = resized.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}

bool CLtBitmap::IsEqual(const CBitmap& other) const
{
    // A bitmap of another class is unequal whatever it shows. Transparency flag, resolution and
    // container format are not compared, though the flag does count in GetChecksum.
    const auto* bitmap = dynamic_cast<const CLtBitmap*>(&other);
    return bitmap && GetBitsPerPixel() == bitmap->GetBitsPerPixel() && m_image == bitmap->m_image;
}

CArchive& operator>>(CArchive& ar, Kernel::CPtr<CLtBitmap>& bitmap)
{
    // The static cast relies on the runtime class given to ReadObject, which names the class the
    // stored object must have.
    bitmap = static_cast<CLtBitmap*>(ar.ReadObject(RUNTIME_CLASS(CLtBitmap)));
    return ar;
}

} // namespace VorelGDI
