/*
 * Turns a picture into GIF bytes with giflib. Encode checks its input, works on a straight-alpha
 * copy, and derives both the nearest-colour search and the padded colour table from the palette.
 * giflib then writes through AppendBytes into a local array: version and screen first, then the
 * transparency block, the image descriptor and the rows. The caller's array is assigned only after
 * the file closes without error, so a failure leaves it as it was.
 */
#include "platform/gdi/bitmaps/GifFileWriter.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

#include "platform/gdi/bitmaps/PaletteIndex.h"

namespace VorelGDI {

namespace {

// giflib compares the returned count with what it asked for and takes a difference as a write
// error.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int count)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

struct GifCloser
{
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct MapFreer
{
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

constexpr int kMaxGifSide = 65535;

} // namespace

bool GifFileWriter::Encode(const QImage& image, const QVector<QRgb>& palette, int transparentIndex,
                           QByteArray& out)
{
    if (image.isNull() || palette.isEmpty() || palette.size() > 256 || transparentIndex < -1 ||
        transparentIndex >= palette.size() || image.width() > kMaxGifSide || image.height() > kMaxGifSide)
        return false;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);

    // The other entries, so no opaque pixel falls on the transparent one.
    QVector<QRgb> opaqueEntries;
    // Maps a position in opaqueEntries back to the palette: with four entries and transparent
    // index 1 it holds 0, 2, 3, so a nearest match at position 1 is written as 2.
    std::vector<int> entryOf;
    for (int i = 0; i < palette.size(); ++i)
        if (i != transparentIndex) {
            opaqueEntries.append(palette[i]);
            entryOf.push_back(i);
        }
    // Only a one-entry palette whose entry is transparent gets here; PaletteIndex needs at least
    // one colour, so each pixel ends up as index 0.
    if (opaqueEntries.isEmpty()) {
        opaqueEntries.append(palette[0]);
        entryOf.push_back(0);
    }
    PaletteIndex nearest(opaqueEntries);
    const QRgb transparentColour = transparentIndex >= 0 ? (palette[transparentIndex] & 0xFFFFFFu) : 0;

    // A GIF palette has a power-of-two size.
    int bits = 1;
    // Five entries give 3 bits and a table of 8, whose last three are filled with black below; one
    // entry still gives 1 bit, a table of 2.
    while ((1 << bits) < palette.size())
        ++bits;
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(1 << bits, nullptr));
    if (!map)
        return false;
    for (int i = 0; i < map->ColorCount; ++i) {
        const QRgb entry = i < palette.size() ? palette[i] : 0;
        map->Colors[i] = {GifByteType(qRed(entry)), GifByteType(qGreen(entry)), GifByteType(qBlue(entry))};
    }

    // Declared before gif so that it outlives it: on an early return the closer may still write
    // through UserData.
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, AppendBytes, &error));
    if (!gif)
        return false;
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), pixels.width(), pixels.height(), bits, 0, map.get()) == GIF_ERROR)
        return false;
    // The control block applies to the image that follows, so it goes out before the image
    // descriptor.
    if (transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
            return false;
    }
    if (EGifPutImageDesc(gif.get(), 0, 0, pixels.width(), pixels.height(), false, nullptr) == GIF_ERROR)
        return false;
    std::vector<GifPixelType> row(std::size_t(pixels.width()));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = line[x];
            if (transparentIndex >= 0 && (qAlpha(pixel) < 128 || (pixel & 0xFFFFFFu) == transparentColour))
                row[std::size_t(x)] = GifPixelType(transparentIndex);
            else
                row[std::size_t(x)] = GifPixelType(entryOf[std::size_t(nearest.IndexOf(pixel))]);
        }
        if (EGifPutLine(gif.get(), row.data(), pixels.width()) == GIF_ERROR)
            return false;
    }
    // Closing writes the trailer; the closer must not run a second time.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR)
        return false;
    out = std::move(bytes);
    return true;
}

} // namespace VorelGDI
