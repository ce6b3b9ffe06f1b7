/*
 * Decodes GIF files held in memory with giflib, either counting their frames or composing one of
 * them. Both paths walk the records in file order, with Source as the read position. The count
 * passes over the compressed image data, while ReadFrame draws frame 0 up to the requested one on
 * a single canvas, since a frame may change only part of it. A control block is held until the
 * next image record, and its disposal is carried out just before the frame after that. No state
 * outlives a call, so reading frame n costs n + 1 decodes.
 */
#include "platform/gdi/bitmaps/GifFrameReader.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace VorelGDI {

namespace {

struct Source
{
    const QByteArray* bytes;
    qsizetype position = 0;
};

// Hands out at most what is left, so a read past the end returns fewer bytes than wanted and
// giflib reports an error: with 3 bytes left and 10 wanted it copies 3.
int ReadBytes(GifFileType* gif, GifByteType* out, int wanted)
{
    auto* source = static_cast<Source*>(gif->UserData);
    const qsizetype left = source->bytes->size() - source->position;
    const int count = int(std::min<qsizetype>(std::max(wanted, 0), left));
    std::memcpy(out, source->bytes->constData() + source->position, size_t(count));
    source->position += count;
    return count;
}

struct GifCloser
{
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

// giflib reads the header here already, so a damaged one gives null. The handle keeps the address
// of source, which must outlive it; callers declare source first.
GifPtr Open(Source& source)
{
    int error = 0;
    return GifPtr(DGifOpen(&source, ReadBytes, &error));
}

struct FrameControl
{
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparent = NO_TRANSPARENT_COLOR;
};

// Reads the rest of an extension, keeping a graphics control block.
bool ReadExtension(GifFileType* gif, FrameControl& control)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock gcb;
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) {
            control.disposal = gcb.DisposalMode;
            control.transparent = gcb.TransparentColor;
        }
    }
    // The remaining sub-blocks are read until giflib gives null, or the next record type would be
    // taken from the middle of the extension.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

// Steps over the compressed blocks without decoding them, so CountFrames does not notice broken
// pixel data whose blocks are whole.
bool SkipImageData(GifFileType* gif)
{
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR)
        return false;
    while (block) {
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

bool Fail(QString* error, const char* reason)
{
    if (error)
        *error = QString::fromLatin1(reason);
    return false;
}

// Draws the current image descriptor's pixels onto the canvas.
bool DrawFrame(GifFileType* gif, const FrameControl& control, QImage& canvas, long long& budget, QString* error)
{
    const GifImageDesc& desc = gif->Image;
    if (!CLtBitmap::IsAllowedSize(desc.Width, desc.Height))
        return Fail(error, "frame size out of range");
    // Charged before decoding and for the frame's whole area, even what lies off the canvas. The
    // budget is shared by the frames of one ReadFrame call: a 1000 by 1000 frame takes 1,000,000
    // of 268,435,456, so 268 of them fit.
    budget -= static_cast<long long>(desc.Width) * desc.Height;
    if (budget < 0)
        return Fail(error, "too many pixels");
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map || !map->Colors || map->ColorCount <= 0)
        return Fail(error, "no colour table");
    std::vector<GifPixelType> line(size_t(desc.Width));
    // Interlaced rows arrive in four passes.
    static const int offsets[] = {0, 4, 2, 1};
    static const int steps[] = {8, 8, 4, 2};
    // The row within the frame that each decoded line belongs to; an interlaced frame of height 10
    // gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    std::vector<int> rows;
    rows.reserve(size_t(desc.Height));
    if (desc.Interlace) {
        for (int pass = 0; pass < 4; ++pass)
            for (int y = offsets[pass]; y < desc.Height; y += steps[pass])
                rows.push_back(y);
    } else {
        for (int y = 0; y < desc.Height; ++y)
            rows.push_back(y);
    }
    for (const int row : rows) {
        // Decoded even when the row falls off the canvas, because the lines share one compressed
        // stream.
        if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR)
            return Fail(error, "truncated image data");
        const int y = desc.Top + row;
        if (y < 0 || y >= canvas.height())
            continue;
        auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < desc.Width; ++x) {
            const int cx = desc.Left + x;
            const int index = line[size_t(x)];
            // A skipped pixel keeps what earlier frames left there.
            if (cx < 0 || cx >= canvas.width() || index == control.transparent || index >= map->ColorCount)
                continue;
            const GifColorType& c = map->Colors[index];
            out[cx] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return true;
}

// A rectangle wholly off the canvas gives an empty area, whose bottom lies above its top, so no
// row is touched. right() is the last column inside, hence the + 1.
void ClearRect(QImage& canvas, const QRect& rect)
{
    const QRect area = rect & canvas.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        std::fill(out + area.left(), out + area.right() + 1, QRgb(0));
    }
}

} // namespace

bool GifFrameReader::IsGif(const QByteArray& bytes)
{
    return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

// Damage after the first frame ends the count rather than failing it: two whole frames and a
// broken third give 2. A counted frame can still be refused by ReadFrame, which checks sizes and
// decodes.
int GifFrameReader::CountFrames(const QByteArray& bytes)
{
    if (!IsGif(bytes))
        return -1;
    Source source{&bytes};
    GifPtr gif = Open(source);
    if (!gif)
        return -1;
    int frames = 0;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR)
            return frames > 0 ? frames : -1;
        if (type == TERMINATE_RECORD_TYPE)
            return frames;
        if (type == EXTENSION_RECORD_TYPE) {
            FrameControl ignored;
            if (!ReadExtension(gif.get(), ignored))
                return frames > 0 ? frames : -1;
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif.get()) == GIF_ERROR || !SkipImageData(gif.get()))
                return frames > 0 ? frames : -1;
            if (++frames >= MaxFrames)
                return frames;
        } else {
            return frames > 0 ? frames : -1;
        }
    }
}

QImage GifFrameReader::ReadFrame(const QByteArray& bytes, int frame, QString* error)
{
    if (!IsGif(bytes)) {
        Fail(error, "not a GIF file");
        return QImage();
    }
    if (frame < 0 || frame >= MaxFrames) {
        Fail(error, "no such frame");
        return QImage();
    }
    Source source{&bytes};
    GifPtr gif = Open(source);
    if (!gif) {
        Fail(error, "damaged header");
        return QImage();
    }
    if (!CLtBitmap::IsAllowedSize(gif->SWidth, gif->SHeight)) {
        Fail(error, "canvas size out of range");
        return QImage();
    }
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
    if (canvas.isNull()) {
        Fail(error, "out of memory");
        return QImage();
    }
    canvas.fill(Qt::transparent);
    long long budget = MaxDecodedPixels;
    FrameControl control;
    // What the previous frame's disposal asks for before the next is drawn.
    int pendingDisposal = DISPOSAL_UNSPECIFIED;
    QRect previousRect;
    QImage saved;
    for (int index = 0;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE) {
            Fail(error, type == TERMINATE_RECORD_TYPE ? "no such frame" : "truncated file");
            return QImage();
        }
        if (type == EXTENSION_RECORD_TYPE) {
            if (!ReadExtension(gif.get(), control)) {
                Fail(error, "damaged extension");
                return QImage();
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(gif.get()) == GIF_ERROR) {
            Fail(error, "damaged record");
            return QImage();
        }
        // The earlier frame is disposed of before the canvas is saved for this one, so a put-back
        // returns to the state this frame was drawn on.
        if (pendingDisposal == DISPOSE_BACKGROUND)
            ClearRect(canvas, previousRect);
        else if (pendingDisposal == DISPOSE_PREVIOUS && !saved.isNull())
            canvas = saved;
        const GifImageDesc& desc = gif->Image;
        previousRect = QRect(desc.Left, desc.Top, desc.Width, desc.Height);
        // Only a frame that is put back afterwards needs the canvas kept.
        if (control.disposal == DISPOSE_PREVIOUS)
            saved = canvas.copy();
        if (!DrawFrame(gif.get(), control, canvas, budget, error))
            return QImage();
        if (index == frame)
            return canvas;
        pendingDisposal = control.disposal;
        // A control block covers one image; without the reset a later frame lacking one would
        // inherit its transparent index and disposal.
        control = FrameControl();
        ++index;
    }
}

} // namespace VorelGDI
