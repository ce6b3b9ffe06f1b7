/*
 * Reads four-component JPEG files into a bitmap that keeps the ink values beside an RGB picture
 * for display. FromJpeg checks the header with IsCmykJpeg, has libjpeg decode the samples at a
 * reduced scale, then converts them row by row through the embedded colour profile. The ink bytes
 * and the RGB image must keep the same width and height, because GetCMYKPixel finds its bytes from
 * the image's size.
 */
#include "platform/gdi/CCMYKBitmap.h"

#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/gdi/ColourProfile.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CCMYKBitmap, CLtBitmap, VERSIONABLE_SCHEMA | 2)

CCMYKBitmap::CCMYKBitmap(const QImage& rgb, QByteArray cmyk)
    : CLtBitmap(rgb, 32)
    , m_cmyk(std::move(cmyk))
{
}

quint32 CCMYKBitmap::GetCMYKPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return 0;
    // Four bytes per pixel, rows without padding: in a picture 10 wide, x 3 and y 2 start at byte
    // 92.
    const qsizetype at = (qsizetype(y) * GetWidth() + x) * 4;
    if (at + 4 > m_cmyk.size())
        return 0;
    // The first ink lands in the highest byte: bytes 10 20 30 40 (hex) give 0x10203040. Positions
    // outside the picture also give 0.
    return qFromBigEndian<quint32>(m_cmyk.constData() + at);
}

bool CCMYKBitmap::IsCmykJpeg(const QByteArray& file)
{
    if (!file.startsWith("\xFF\xD8"))
        return false;
    qsizetype at = 2;
    // Walks the header segments without decoding. The stored length includes its own two bytes, so
    // a segment at 2 with length 16 is followed by one at 20.
    while (at + 4 <= file.size()) {
        if (uchar(file[at]) != 0xFF)
            return false;
        const uchar marker = uchar(file[at + 1]);
        // The end of the image or the start of scan data came before a frame header.
        if (marker == 0xD9 || marker == 0xDA)
            return false;
        const int length = qFromBigEndian<quint16>(file.constData() + at + 2);
        if (length < 2 || at + 2 + length > file.size())
            return false;
        // C4, C8 and CC lie in the range of the frame markers but do not start a frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The component count follows marker, length, precision, height and width, at offset 9; a
        // length of 8 guarantees that this byte is inside the file.
        if (frame)
            return length >= 8 && uchar(file[at + 9]) == 4;
        at += 2 + length;
    }
    return false;
}

namespace {

struct ErrorManager
{
    // Must stay the first member: OnError casts the library's pointer to it back to the whole
    // structure.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces the library's handler, which would end the process. It must not return, so it keeps the
// message and jumps back into DecodeSamples.
void OnError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Drops warnings and traces, so data the library can work around does not stop decoding.
void OnMessage(j_common_ptr, int) {}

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
    if (setjmp(errors.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.constData()), (unsigned long)file.size());
    jpeg_read_header(&info, TRUE);
    // Checked before decompression starts and the sample buffer is sized from the picture's
    // dimensions.
    if (info.num_components != 4 || !CLtBitmap::IsAllowedSize(int(info.image_width), int(info.image_height))) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", "not a CMYK picture of an allowed size");
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_CMYK;
    // The library scales by up to 1/8 itself.
    info.scale_num = 1;
    // Levels 0 to 3 give 1/1, 1/2, 1/4 and 1/8; level 5 also stops at 1/8, and FromJpeg does the
    // rest.
    info.scale_denom = 1u << std::min(level, 3);
    // Known once the header is read. Files with the Adobe marker are taken to store their inks
    // inverted, 255 meaning none.
    inverted = info.saw_Adobe_marker;
    jpeg_start_decompress(&info);
    // The scaled size is rounded up: 1001 pixels at 1/8 become 126.
    width = int(info.output_width);
    height = int(info.output_height);
    samples.resize(size_t(width) * size_t(height) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = samples.data() + size_t(info.output_scanline) * size_t(width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

Kernel::CPtr<CCMYKBitmap> CCMYKBitmap::FromJpeg(const QByteArray& file, int level, QString* error)
{
    // A file of another kind gives null with the error text untouched; a decoding failure fills
    // it.
    if (!IsCmykJpeg(file))
        return nullptr;
    std::vector<uchar> samples;
    int width = 0, height = 0;
    bool inverted = false;
    char message[JMSG_LENGTH_MAX] = {};
    // A negative level counts as full size, which also keeps the shift in DecodeSamples valid.
    if (!DecodeSamples(file, std::max(level, 0), samples, width, height, inverted, message)) {
        if (error)
            *error = QString::fromLatin1(message);
        return nullptr;
    }
    const ColourProfile::CmykConverter converter(ColourProfile::FindEmbedded(file));
    QImage rgb(width, height, QImage::Format_RGB32);
    if (rgb.isNull())
        return nullptr;
    QByteArray cmyk(qsizetype(samples.size()), Qt::Uninitialized);
    for (int y = 0; y < height; ++y) {
        const uchar* row = samples.data() + size_t(y) * size_t(width) * 4;
        converter.Convert(row, inverted, width, reinterpret_cast<QRgb*>(rgb.scanLine(y)));
        uchar* kept = reinterpret_cast<uchar*>(cmyk.data()) + size_t(y) * size_t(width) * 4;
        // The converter gets the raw row with the flag, but the kept inks are turned to one sense:
        // an inverted 230 is stored as 25.
        for (size_t i = 0; i < size_t(width) * 4; ++i)
            kept[i] = inverted ? uchar(255 - row[i]) : row[i];
    }
    // Levels beyond what the library scales are halved further here.
    if (level > 3) {
        // At level 5 a width of 126 becomes 126 >> 2 = 31; the lower bound of 1 keeps tiny
        // pictures from vanishing.
        const int w = std::max(1, width >> (level - 3)), h = std::max(1, height >> (level - 3));
        QByteArray reduced(qsizetype(w) * h * 4, Qt::Uninitialized);
        // Inks are picked from single source pixels, not averaged: with those widths, x 30 reads
        // column 30 * 126 / 31 = 121. The RGB picture is smoothed instead, to the same size.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::memcpy(reduced.data() + (qsizetype(y) * w + x) * 4,
                            cmyk.constData() + (qsizetype(y * height / h) * width + x * width / w) * 4, 4);
        rgb = rgb.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        cmyk = std::move(reduced);
    }
    return Kernel::CPtr<CCMYKBitmap>(new CCMYKBitmap(rgb, std::move(cmyk)));
}

} // namespace VorelGDI
