/*
 * Keeps an image as premultiplied 32-bit pixels and moves it in and out of archives and property
 * nodes as PNG data. Both stored forms load into a Stored record, which Decode checks and turns
 * into an image; Apply then changes the bitmap, so a refused input leaves it as it was. Storing
 * runs the reverse way through EncodePng. GetPixel and SetAlphaToValue convert to straight alpha,
 * as premultiplied channels are already scaled by it.
 */
#include "platform/gdi/CLtBitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <limits>

#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLtBitmap, VCObject, 1)

// The stored description of a bitmap, checked before any pixels are made.
struct CLtBitmap::Stored
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool transparent = false;
    int xResolution = DefaultResolution;
    int yResolution = DefaultResolution;
    QByteArray png;

    // Both sides must be zero; 0 by 5 is not empty and is then refused by HasValidHeader.
    bool IsEmpty() const { return width == 0 && height == 0; }
    // An empty bitmap has no depth; any other has 32 bits per pixel and a
    // size within the limits. Both have a resolution of at least 1 dpi.
    bool HasValidHeader() const
    {
        if (xResolution < 1 || yResolution < 1)
            return false;
        if (IsEmpty())
            return bitsPerPixel == 0;
        // Widened before multiplying, so that the product cannot overflow an int.
        return bitsPerPixel == 32 && width > 0 && height > 0 && width <= MaxSide && height <= MaxSide &&
               static_cast<long long>(width) * height <= MaxPixels;
    }
};

namespace {

QByteArray EncodePng(const QImage& image)
{
    // No image gives no bytes, which Decode accepts for an empty bitmap.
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
    // The header check has passed and there is no data, so an empty bitmap is a valid result
    // rather than a failure.
    if (stored.IsEmpty()) {
        image = QImage();
        return true;
    }
    // QBuffer wants a non-const array; the copy shares its data with stored.png until one of them
    // is written to.
    QByteArray bytes = stored.png;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // An orientation mark in the file must not turn the image, as that could swap the sides.
    reader.setAutoTransform(false);
    // The header's size must be the stored one before anything is decoded.
    if (reader.size() != QSize(stored.width, stored.height))
        return false;
    QImage decoded;
    // The size is checked again on the decoded pixels, since the announced size alone does not
    // prove what the reader delivers.
    if (!reader.read(&decoded) || decoded.size() != QSize(stored.width, stored.height))
        return false;
    // The rest of the class reads scan lines as premultiplied 32-bit pixels, so the decoder's own
    // format is not kept.
    image = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !image.isNull();
}

void CLtBitmap::Apply(const Stored& stored, QImage&& image)
{
    m_image = std::move(image);
    m_bTransparent = stored.transparent;
    m_nXResolution = stored.xResolution;
    m_nYResolution = stored.yResolution;
}

void CLtBitmap::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const QByteArray png = EncodePng(m_image);
        // The length travels as a DWORD but is held to the LONG maximum.
        if (png.size() > std::numeric_limits<LONG>::max())
            throw CArchiveException(CArchiveException::genericException);
        // Loading reads these seven values in the same order, followed by the PNG bytes.
        ar << LONG(GetWidth()) << LONG(GetHeight()) << LONG(GetBitsPerPixel()) << m_bTransparent
           << LONG(m_nXResolution) << LONG(m_nYResolution) << DWORD(png.size());
        if (!png.isEmpty())
            ar.Write(png.constData(), static_cast<UINT>(png.size()));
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
    QImage image;
    if (!Decode(stored, image))
        throw CArchiveException(CArchiveException::genericException);
    Apply(stored, std::move(image));
}

bool CLtBitmap::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeProperties(ex);
}

bool CLtBitmap::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return ExchangeProperties(ex);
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
        // Base64 keeps the PNG bytes intact in a text property; an empty bitmap gives an empty
        // string.
        data = CString(QString::fromLatin1(EncodePng(m_image).toBase64()));
    }
    if (!Props::Exchange(ex, u"Width", stored.width, 0) ||
        !Props::Exchange(ex, u"Height", stored.height, 0) ||
        !Props::Exchange(ex, u"BitsPerPixel", stored.bitsPerPixel, 0) ||
        !Props::Exchange(ex, u"Transparent", stored.transparent, false) ||
        !Props::Exchange(ex, u"XResolution", stored.xResolution, int(DefaultResolution)) ||
        !Props::Exchange(ex, u"YResolution", stored.yResolution, int(DefaultResolution)) ||
        !Props::Exchange(ex, u"Data", data))
        return false;
    if (ex.IsStoring())
        return true;
    // Strict decoding turns a stray character into a failure instead of skipping it.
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

// The transparency flag is taken from the source image, because the converted format has an alpha
// channel whatever was passed in.
CLtBitmap::CLtBitmap(const QImage& image)
    : m_image(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      m_bTransparent(image.hasAlphaChannel())
{
}

bool CLtBitmap::Create(int width, int height, int bitsPerPixel, int colourOrder, int origin)
{
    if (bitsPerPixel != 32 || width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
        static_cast<long long>(width) * height > MaxPixels)
        return false;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Allocation can fail for large sizes; the current image is untouched then.
    if (image.isNull())
        return false;
    // QImage leaves new pixels uninitialised, so they are set to fully transparent.
    image.fill(Qt::transparent);
    m_image = std::move(image);
    m_nColourOrder = colourOrder;
    m_nOrigin = origin;
    return true;
}

void CLtBitmap::SetResolution(int xDpi, int yDpi)
{
    if (xDpi < 1 || yDpi < 1)
        throw CInvalidArgException(u"bitmap resolution below 1 dpi");
    m_nXResolution = xDpi;
    m_nYResolution = yDpi;
}

void CLtBitmap::Clear(BYTE red, BYTE green, BYTE blue)
{
    // The colour has alpha 255, so clearing also makes the pixels opaque.
    if (IsValid())
        m_image.fill(QColor(red, green, blue));
}

void CLtBitmap::SetAlphaToValue(BYTE alpha)
{
    for (int y = 0; y < m_image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            const QRgb straight = qUnpremultiply(line[x]);
            // Alpha 0 stores zero in the colour channels as well, so raising alpha again later
            // gives black, not the old colour.
            line[x] = qPremultiply(qRgba(qRed(straight), qGreen(straight), qBlue(straight), alpha));
        }
    }
}

QRgb CLtBitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        throw CInvalidArgException(u"pixel outside the bitmap");
    // The result has straight alpha: a stored red of 64 at alpha 128 reads as about 128.
    return qUnpremultiply(reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]);
}

CArchive& operator>>(CArchive& ar, Kernel::CPtr<CLtBitmap>& bitmap)
{
    // ReadObject is asked for a CLtBitmap, which the static cast relies on.
    bitmap = static_cast<CLtBitmap*>(ar.ReadObject(RUNTIME_CLASS(CLtBitmap)));
    return ar;
}

} // namespace VorelGDI
