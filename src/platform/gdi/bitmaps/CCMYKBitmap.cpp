/*
 * Turns CMYK JPEG and TIFF data held in memory into bitmaps that carry RGB pixels beside the ink
 * samples. FromJpeg works through libjpeg and FromTiff through libtiff; each checks the kind of
 * file, tests the claimed size before making buffers for it, and unpacks rows of four bytes a
 * pixel. Both end in FromSamples, which converts the colours and does the reduction the decoder
 * has not done. A file of another kind gives null and leaves error untouched, so a caller can tell
 * it from a damaged one.
 */
#include "platform/gdi/bitmaps/CCMYKBitmap.h"

#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>
#include <tiffio.h>

#include <limits>
#include <memory>

#include "platform/gdi/colour/ColourProfile.h"
#include "platform/imagemeta/JpegSegments.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CCMYKBitmap, CLtBitmap, VERSIONABLE_SCHEMA | 2)

CCMYKBitmap::CCMYKBitmap(const QImage& rgb, QByteArray cmyk)
    : CLtBitmap(rgb, 32)
    , m_cmyk(std::move(cmyk))
{
}

// The bytes lie in the order C, M, Y, K, so a big-endian read puts C on top on any machine: 10 20
// 30 40 (hex) gives 0x10203040. A point outside the bitmap, or a bitmap without samples, gives 0,
// the same value as a pixel without ink.
quint32 CCMYKBitmap::GetCMYKPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return 0;
    const qsizetype at = (qsizetype(y) * GetWidth() + x) * 4;
    if (at + 4 > m_cmyk.size())
        return 0;
    return qFromBigEndian<quint32>(m_cmyk.constData() + at);
}

// C4, C8 and CC lie among the SOF codes but are not frame headers. In a frame header's payload,
// byte 0 is the precision, bytes 1 to 4 the height and width, and byte 5 the component count,
// hence the minimum of six bytes.
bool CCMYKBitmap::IsCmykJpeg(const QByteArray& file)
{
    bool cmyk = false;
    ImageMeta::JpegSegments::ForEach(file, [&](int marker, const QByteArray& payload) {
        // The first frame header (any SOFn) gives the component count.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!frame)
            return true;
        cmyk = payload.size() >= 6 && uchar(payload[5]) == 4;
        return false;
    });
    return cmyk;
}

namespace {

struct ErrorManager
{
    // Must stay the first member: the library knows only a pointer to this part, and OnError casts
    // it back to the whole structure.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The library requires that error_exit does not return. The text is formatted first, while the
// failing call's details are still in info, and then control jumps back to the setjmp in
// DecodeSamples.
void OnError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// A decode makes the library's samples, the RGB image and the CMYK copy.
constexpr int kDecodeBytesPerPixel = 12;

// Data that end early would be filled in by the library, row after row of
// nothing: the decode stops there instead.
void OnMessage(j_common_ptr info, int level)
{
    // Level -1 marks a warning about damaged data. Other warnings and trace messages are dropped,
    // so a picture with slight damage still decodes.
    if (level == -1 && info->err->msg_code == JWRN_JPEG_EOF)
        OnError(info);
}

// Plain C state only between setjmp and longjmp: nothing with a destructor
// lives in this frame.
bool DecodeSamples(const QByteArray& file, int level, std::vector<uchar>& samples, int& width, int& height,
                   bool& inverted, char* message)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    errors.message[0] = 0;
    // setjmp gives 0 when first called and 1 when OnError jumps here, so this block is the common
    // exit for errors raised by the library calls below. It has to be set before the first of
    // them.
    if (setjmp(errors.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // The library reads straight from the array's memory without copying it, so file must stay
    // unchanged until the decoder is destroyed.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.constData()), (unsigned long)file.size());
    jpeg_read_header(&info, TRUE);
    // The size claimed is checked against the file's own before anything is
    // made for it, and what the decode makes against the budget.
    const bool fits = info.image_width <= unsigned(CLtBitmap::MaxSide) && info.image_height <= unsigned(CLtBitmap::MaxSide) &&
                      CLtBitmap::IsAllowedDecode(int(info.image_width), int(info.image_height), file.size(), 1);
    if (info.num_components != 4 || !fits) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s",
                      info.num_components != 4 ? "not a CMYK picture"
                                               : "the picture claims more pixels than its file holds or the "
                                                 "program decodes");
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_CMYK;
    // The library scales by up to 1/8 itself.
    info.scale_num = 1;
    // Level 2 gives 1/4 and level 3 gives 1/8; deeper levels also stop at 1/8 here, and FromJpeg
    // has FromSamples do the rest.
    info.scale_denom = 1u << std::min(level, 3);
    // Files with an Adobe marker store CMYK upside down, 255 meaning no ink. The flag is known
    // only after the header has been read.
    inverted = info.saw_Adobe_marker;
    // Works out the scaled size without starting the decode, so the budget is charged for what
    // will be made: 8000 x 6000 at level 3 counts as 1000 x 750.
    jpeg_calc_output_dimensions(&info);
    if (!CLtBitmap::IsAllowedDecode(int(info.output_width), int(info.output_height), file.size(),
                                    kDecodeBytesPerPixel)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", "the picture is larger than the program decodes");
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    width = int(info.output_width);
    height = int(info.output_height);
    samples.resize(size_t(width) * size_t(height) * 4);
    // The library advances output_scanline with each row it delivers, which both ends the loop and
    // places the next row in samples.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = samples.data() + size_t(info.output_scanline) * size_t(width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

// Expects width * height * 4 bytes in samples. Gives null when the RGB image cannot be allocated.
Kernel::CPtr<CCMYKBitmap> CCMYKBitmap::FromSamples(std::vector<uchar>& samples, int width, int height,
                                                   bool inverted, const QByteArray& profile, int reduceBy)
{
    const ColourProfile::CmykConverter converter(profile);
    QImage rgb(width, height, QImage::Format_RGB32);
    if (rgb.isNull())
        return nullptr;
    QByteArray cmyk(qsizetype(samples.size()), Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        const uchar* row = samples.data() + size_t(y) * size_t(width) * 4;
        converter.Convert(row, inverted, width, reinterpret_cast<QRgb*>(rgb.scanLine(y)));
        uchar* kept = reinterpret_cast<uchar*>(cmyk.data()) + size_t(y) * size_t(width) * 4;
        // The kept copy always has 0 for no ink, whatever the file used: 255 in an inverted file
        // becomes 0. The converter gets the raw row and the flag instead, so the inversion must
        // not be applied to samples beforehand.
        for (size_t i = 0; i < size_t(width) * 4; ++i)
            kept[i] = inverted ? uchar(255 - row[i]) : row[i];
    }
    // The ink samples take the nearest source pixel while the RGB image is smoothed, so the two
    // can differ slightly. With 1000 x 600 and reduceBy 2 the result is 250 x 150, and column 3
    // copies source column 3 * 1000 / 250 = 12. A side never drops below one pixel.
    if (reduceBy > 0) {
        const int w = std::max(1, width >> reduceBy), h = std::max(1, height >> reduceBy);
        QByteArray reduced(qsizetype(w) * h * 4, Qt::Uninitialized);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::memcpy(reduced.data() + (qsizetype(y) * w + x) * 4,
                            cmyk.constData() + (qsizetype(y) * height / h * width + qsizetype(x) * width / w) * 4, 4);
        rgb = rgb.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        cmyk = std::move(reduced);
    }
    return Kernel::CPtr<CCMYKBitmap>(new CCMYKBitmap(rgb, std::move(cmyk)));
}

Kernel::CPtr<CCMYKBitmap> CCMYKBitmap::FromJpeg(const QByteArray& file, int level, QString* error)
{
    if (!IsCmykJpeg(file))
        return nullptr;
    level = std::clamp(level, 0, 15);
    std::vector<uchar> samples;
    int width = 0, height = 0;
    bool inverted = false;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeSamples(file, level, samples, width, height, inverted, message)) {
        if (error)
            *error = QString::fromLatin1(message);
        return nullptr;
    }
    // Levels beyond what the library scales are halved further.
    return FromSamples(samples, width, height, inverted, ColourProfile::FindEmbedded(file), std::max(level - 3, 0));
}

namespace {

// The read position over the caller's bytes, which are not owned: the array must outlive the TIFF
// handle that uses this.
struct TiffSource
{
    const QByteArray* bytes;
    toff_t position = 0;
};

// Gives fewer bytes than asked near the end, and 0 at or past it: with 100 bytes and position 90,
// a request for 32 copies 10.
tmsize_t TiffRead(thandle_t handle, void* out, tmsize_t size)
{
    auto* source = static_cast<TiffSource*>(handle);
    const toff_t total = toff_t(source->bytes->size());
    if (size <= 0 || source->position >= total)
        return 0;
    const tmsize_t count = tmsize_t(std::min<toff_t>(toff_t(size), total - source->position));
    std::memcpy(out, source->bytes->constData() + source->position, size_t(count));
    source->position += toff_t(count);
    return count;
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* source = static_cast<TiffSource*>(handle);
    const toff_t total = toff_t(source->bytes->size());
    toff_t base = whence == SEEK_CUR ? source->position : whence == SEEK_END ? total : 0;
    // Offsets from the file are unsigned; anything past the end reads nothing.
    if (offset > std::numeric_limits<toff_t>::max() - base)
        return toff_t(-1);
    source->position = base + offset;
    return source->position;
}

int TiffClose(thandle_t)
{
    return 0;
}

toff_t TiffSize(thandle_t handle)
{
    return toff_t(static_cast<TiffSource*>(handle)->bytes->size());
}

// Returning 1 tells the library that the message has been dealt with, so it does not go on to the
// global handler.
int TiffQuiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// Callers write it before a comma and nullptr, so that one return statement both records the
// reason and yields the null pointer.
bool TiffFail(QString* error, const char* reason)
{
    if (error)
        *error = QString::fromLatin1(reason);
    return false;
}

} // namespace

bool CCMYKBitmap::IsTiff(const QByteArray& file)
{
    // The length is given because each signature contains a zero byte, at which a plain C string
    // would end. BigTIFF, with version 43 in place of 42, does not match.
    return file.startsWith(QByteArray("II*\0", 4)) || file.startsWith(QByteArray("MM\0*", 4));
}

Kernel::CPtr<CCMYKBitmap> CCMYKBitmap::FromTiff(const QByteArray& file, int level, int page, QString* error)
{
    if (!IsTiff(file) || page < 0)
        return nullptr;
    TiffSource source{&file};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffQuiet, nullptr);
    // The library's own allocations stay within what a bitmap may take.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(CLtBitmap::MaxPixels));
    // The mode "m" turns off memory mapping, so the data come through TiffRead. source is declared
    // earlier and therefore outlives the handle, whose closing may still call back into it.
    std::unique_ptr<TIFF, TiffCloser> tiff(TIFFClientOpenExt("picture", "rm", &source, TiffRead, TiffWrite, TiffSeek,
                                                             TiffClose, TiffSize, nullptr, nullptr, options));
    TIFFOpenOptionsFree(options);
    // Opening already reads the first page, so only later pages need a directory change.
    if (!tiff || (page > 0 && !TIFFSetDirectory(tiff.get(), tdir_t(page))))
        return TiffFail(error, "no such page"), nullptr;
    // TIFFGetField leaves its variable alone when a tag is absent, so these starting values count:
    // a page without a photometric tag keeps 0 and is turned down as not CMYK.
    uint32_t width = 0, height = 0;
    uint16_t photometric = 0, samplesPerPixel = 0, bits = 0, planar = PLANARCONFIG_CONTIG, inkSet = INKSET_CMYK;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_INKSET, &inkSet);
    if (photometric != PHOTOMETRIC_SEPARATED || inkSet != INKSET_CMYK)
        return nullptr;
    if (width > uint32_t(CLtBitmap::MaxSide) || height > uint32_t(CLtBitmap::MaxSide) ||
        !IsAllowedDecode(int(width), int(height), file.size(), kDecodeBytesPerPixel) || bits != 8 ||
        samplesPerPixel < 4 || samplesPerPixel > 8 ||
        planar != PLANARCONFIG_CONTIG || TIFFIsTiled(tiff.get()))
        return TiffFail(error, "unsupported CMYK layout"), nullptr;
    // The line buffer takes the library's size, while the copy below reads width * samplesPerPixel
    // bytes. With 100 pixels of 5 samples, a line under 500 bytes would be read past its end.
    const tmsize_t lineSize = TIFFScanlineSize(tiff.get());
    if (lineSize < tmsize_t(width) * samplesPerPixel)
        return TiffFail(error, "damaged line size"), nullptr;
    std::vector<uchar> line(static_cast<size_t>(lineSize));
    std::vector<uchar> samples(size_t(width) * height * 4);
    for (uint32_t y = 0; y < height; ++y) {
        if (TIFFReadScanline(tiff.get(), line.data(), y, 0) < 0)
            return TiffFail(error, "truncated image data"), nullptr;
        uchar* out = samples.data() + size_t(y) * width * 4;
        // Keeps the first four samples of each pixel and drops extra channels: with 5 samples,
        // pixel 2 is read from byte 10 and written to byte 8.
        for (uint32_t x = 0; x < width; ++x)
            std::memcpy(out + size_t(x) * 4, line.data() + size_t(x) * samplesPerPixel, 4);
    }
    QByteArray profile;
    uint32_t profileSize = 0;
    void* profileData = nullptr;
    // The profile memory belongs to the TIFF handle, so it is copied. One above the size limit is
    // ignored and the picture is still decoded.
    if (TIFFGetField(tiff.get(), TIFFTAG_ICCPROFILE, &profileSize, &profileData) && profileData &&
        profileSize <= uint32_t(ColourProfile::MaxProfileSize))
        profile = QByteArray(static_cast<const char*>(profileData), qsizetype(profileSize));
    // Strips are decoded at full size, so the whole level is left to FromSamples, unlike with a
    // JPEG. Separated TIFF samples already use 0 for no ink, hence no inversion.
    return FromSamples(samples, int(width), int(height), false, profile, std::clamp(level, 0, 15));
}


} // namespace VorelGDI
