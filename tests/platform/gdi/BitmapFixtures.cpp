/*
 * Builds picture files as byte arrays from plain descriptions, so that tests know each expected
 * pixel. GIF and JPEG data are encoded straight into memory, TIFF goes through a file in a
 * temporary folder, and the icon directory is written by hand around PNG images from Qt. Solid
 * colours are used throughout, so one prepared row serves a whole frame or page. The GIF and TIFF
 * builders return an empty array when their encoder cannot be opened.
 */
#include "BitmapFixtures.h"
#include "support/TempDir.h"

#include <gif_lib.h>

#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <tiffio.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace BitmapFixtures {

namespace {

// giflib calls this for each piece of output, with UserData being the pointer given to EGifOpen.
// It must return the number of bytes written, as a smaller number counts as a failed write.
int WriteBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

QByteArray AnimatedGif(int width, int height, const std::vector<GifFrame>& frames)
{
    QByteArray out;
    int error = 0;
    // The address of out becomes the library's user data, so out must outlive the encoder.
    GifFileType* gif = EGifOpen(&out, WriteBytes, &error);
    if (!gif)
        return QByteArray();
    // Graphics control extensions belong to GIF89a. The version has to be chosen before the screen
    // descriptor, because the signature is written with it.
    EGifSetGifVersion(gif, true);
    // Colour 0 is the transparent one; each frame gets its own colour.
    GifColorType colours[256] = {};
    // Frame i uses colour i + 1, since 0 is taken: the first frame is colour 1. The 256 entries
    // therefore hold at most 255 frame colours.
    for (size_t i = 0; i < frames.size() && i < 255; ++i) {
        colours[i + 1].Red = GifByteType(frames[i].colour.red());
        colours[i + 1].Green = GifByteType(frames[i].colour.green());
        colours[i + 1].Blue = GifByteType(frames[i].colour.blue());
    }
    ColorMapObject* map = GifMakeMapObject(256, colours);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    for (size_t i = 0; i < frames.size(); ++i) {
        // A control block applies to the image that follows it, so it is written ahead of the
        // image descriptor.
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = frames[i].disposal;
        gcb.TransparentColor = 0;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
        const QRect& r = frames[i].rect;
        // No interlacing and no local colour table, so the frame's indexes refer to the global
        // map.
        EGifPutImageDesc(gif, r.left(), r.top(), r.width(), r.height(), false, nullptr);
        std::vector<GifPixelType> line(size_t(r.width()), GifPixelType(i + 1));
        for (int y = 0; y < r.height(); ++y)
            EGifPutLine(gif, line.data(), r.width());
    }
    // Closing writes the file's trailer, so out is complete only after this. The map is freed
    // separately because the encoder keeps its own copy.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

QByteArray CmykJpeg(int width, int height, const unsigned char cmyk[4], bool adobe)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler must be in place before the compressor is created, as creation itself can
    // report errors. The standard handler ends the process on a fatal one.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, the library allocates with malloc and grows the memory as
    // needed; the caller has to free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_CMYK);
    // Must follow jpeg_set_colorspace, which sets this flag itself for CMYK and would overwrite
    // the choice.
    info.write_Adobe_marker = adobe;
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row serves the whole picture. With adobe set, full ink 255 is stored as 0 and no ink as
    // 255.
    std::vector<unsigned char> row(size_t(width) * 4);
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c)
            row[size_t(x) * 4 + size_t(c)] = adobe ? (unsigned char)(255 - cmyk[c]) : cmyk[c];
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    // Buffer and size are final only after jpeg_finish_compress, and the bytes are copied out
    // before the buffer is freed.
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

QByteArray Tiff(const std::vector<TiffPage>& pages)
{
    // The folder is deleted when dir goes out of scope, which is after the return value has been
    // read from the file.
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + QStringLiteral("/pages.tif")).toLocal8Bit();
    TIFF* tiff = TIFFOpen(path.constData(), "w");
    if (!tiff)
        return QByteArray();
    for (const TiffPage& page : pages) {
        // Each page is a directory of its own, so its tags are set anew. The values travel as
        // variable arguments, and the casts give them the types libtiff expects.
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(page.width));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(page.height));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(page.cmyk ? 4 : 3));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(page.cmyk ? PHOTOMETRIC_SEPARATED : PHOTOMETRIC_RGB));
        if (page.cmyk)
            TIFFSetField(tiff, TIFFTAG_INKSET, uint16_t(INKSET_CMYK));
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        // As many rows per strip as the page is high gives a single strip.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(page.height));
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_NONE));
        const int channels = page.cmyk ? 4 : 3;
        std::vector<unsigned char> row(size_t(page.width) * size_t(channels));
        for (int x = 0; x < page.width; ++x) {
            unsigned char* p = row.data() + size_t(x) * size_t(channels);
            if (page.cmyk) {
                std::memcpy(p, page.ink, 4);
            } else {
                p[0] = (unsigned char)page.colour.red();
                p[1] = (unsigned char)page.colour.green();
                p[2] = (unsigned char)page.colour.blue();
            }
        }
        for (int y = 0; y < page.height; ++y)
            TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0);
        // Ends this page and begins the next, so it must come after the page's last row.
        TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
    return ReadAll(QString::fromLocal8Bit(path));
}

QByteArray Icon(const std::vector<int>& sizes)
{
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32);
        // The colour depends on the size, which tells the images apart.
        image.fill(qRgba(size, 255 - size, 128, 255));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        images.push_back(png);
    }
    QByteArray out;
    // Icon fields are little-endian: put16(48) appends 48, then 0. put32 writes the low half first
    // for the same reason.
    const auto put16 = [&](int v) { out.append(char(v & 0xFF)); out.append(char((v >> 8) & 0xFF)); };
    const auto put32 = [&](quint32 v) { put16(int(v & 0xFFFF)); put16(int(v >> 16)); };
    put16(0);
    put16(1);
    put16(int(sizes.size()));
    // The image data begin after a 6 byte header and one 16 byte entry per image: three images
    // start at 6 + 48 = 54.
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Width and height have one byte each, and the format writes 256 as 0.
        out.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        out.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        out.append('\0'); // colours
        out.append('\0');
        put16(1);  // planes
        put16(32); // bits
        put32(quint32(images[i].size()));
        put32(offset);
        // The next image starts where this one ends, so the images must be appended in the order
        // of their entries.
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        out.append(image);
    return out;
}

} // namespace BitmapFixtures
