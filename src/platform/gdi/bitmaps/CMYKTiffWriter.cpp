/*
 * Turns a bitmap into TIFF bytes held in memory: the picture is flattened over white, each row is
 * converted to ink values and handed to libtiff, which stores it through the Sink callbacks. Those
 * callbacks share one TiffSink, whose position works like a file pointer. The tags must be set
 * before the first row, and the handle closed before the bytes are taken.
 */
#include "platform/gdi/bitmaps/CMYKTiffWriter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <tiffio.h>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"

namespace VorelGDI {

namespace {

// The file grows in memory; libtiff seeks back to patch its directory.
struct TiffSink
{
    QByteArray bytes;
    qint64 position = 0;
};

tmsize_t SinkRead(thandle_t handle, void* buffer, tmsize_t size)
{
    auto* sink = static_cast<TiffSink*>(handle);
    // A seek may leave the position past the end; nothing is available then and the read returns
    // 0.
    const qint64 available = std::max<qint64>(0, sink->bytes.size() - sink->position);
    const qint64 count = std::min<qint64>(available, size);
    std::memcpy(buffer, sink->bytes.constData() + sink->position, size_t(count));
    sink->position += count;
    return tmsize_t(count);
}

tmsize_t SinkWrite(thandle_t handle, void* buffer, tmsize_t size)
{
    auto* sink = static_cast<TiffSink*>(handle);
    const qint64 end = sink->position + size;
    // Grows but never truncates: with 100 bytes held, writing 4 at position 4 patches bytes 4 to 7
    // and keeps the rest.
    if (end > sink->bytes.size())
        sink->bytes.resize(qsizetype(end));
    std::memcpy(sink->bytes.data() + sink->position, buffer, size_t(size));
    sink->position = end;
    return size;
}

toff_t SinkSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* sink = static_cast<TiffSink*>(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = sink->position;
    else if (whence == SEEK_END)
        base = sink->bytes.size();
    // The offset type is unsigned, so a step back arrives as a huge number; the cast to qint64
    // makes it negative again.
    sink->position = base + qint64(offset);
    return toff_t(sink->position);
}

int SinkClose(thandle_t)
{
    // Nothing to release: the sink belongs to EncodeCMYKTiff and outlives the handle.
    return 0;
}

toff_t SinkSize(thandle_t handle)
{
    return toff_t(static_cast<TiffSink*>(handle)->bytes.size());
}

struct TiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

} // namespace

QByteArray EncodeCMYKTiff(const CLtBitmap& bitmap)
{
    if (!bitmap.IsValid())
        return QByteArray();
    QImage image(bitmap.GetImage().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, bitmap.GetImage());
    }
    const int width = image.width(), height = image.height();
    // Declared before the handle so that it is destroyed after it: on an early return TIFFClose
    // may still call back into the sink.
    TiffSink sink;
    std::unique_ptr<TIFF, TiffCloser> tiff(
        TIFFClientOpen("picture", "w", &sink, SinkRead, SinkWrite, SinkSeek, SinkClose, SinkSize, nullptr, nullptr));
    if (!tiff)
        return QByteArray();
    // TIFFSetField is variadic, so the casts must give the type libtiff expects for each tag.
    TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, uint16_t(4));
    TIFFSetField(tiff.get(), TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_SEPARATED));
    TIFFSetField(tiff.get(), TIFFTAG_INKSET, uint16_t(INKSET_CMYK));
    TIFFSetField(tiff.get(), TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
    TIFFSetField(tiff.get(), TIFFTAG_ORIENTATION, uint16_t(ORIENTATION_TOPLEFT));
    TIFFSetField(tiff.get(), TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
    TIFFSetField(tiff.get(), TIFFTAG_XRESOLUTION, float(bitmap.GetXResolution()));
    TIFFSetField(tiff.get(), TIFFTAG_YRESOLUTION, float(bitmap.GetYResolution()));
    // Asks libtiff for its default strip height, which depends on the row size and so on the width
    // and sample tags above.
    TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff.get(), 0));
    const CCMYK_Mapper& inks = CCMYK_Mapper::Instance();
    std::vector<uint8_t> row(size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            // The mapper takes red in the low byte and gives cyan high.
            const DWORD kymc = inks.RGBToCMYK(DWORD(qRed(p)) | DWORD(qGreen(p)) << 8 | DWORD(qBlue(p)) << 16);
            // Bytes go out in the ink set's order: 0x10203040 is stored as cyan 0x10, magenta
            // 0x20, yellow 0x30, black 0x40.
            row[size_t(x) * 4] = uint8_t(kymc >> 24);
            row[size_t(x) * 4 + 1] = uint8_t(kymc >> 16);
            row[size_t(x) * 4 + 2] = uint8_t(kymc >> 8);
            row[size_t(x) * 4 + 3] = uint8_t(kymc);
        }
        if (TIFFWriteScanline(tiff.get(), row.data(), uint32_t(y), 0) < 0)
            return QByteArray();
    }
    if (!TIFFWriteDirectory(tiff.get()))
        return QByteArray();
    // Closing flushes what libtiff still holds; returning first would copy the bytes without it.
    tiff.reset();
    return sink.bytes;
}

} // namespace VorelGDI
