/*
 * Builds picture file names from a pixel checksum, the format and, for JPEG, the compression.
 */
#include "web/export/BitmapFileName.h"

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/StringFormat.h"

namespace {
constexpr UINT kGifExtension = 3108;
constexpr UINT kJpegExtension = 3150;
constexpr UINT kPngExtension = 3164;
} // namespace

CString GetImageFormatExtension(const QUuid& format)
{
    if (format == VorelGDI::CLtBitmap::GifContainerFormat)
        return LoadResString(kGifExtension);
    if (format == VorelGDI::CLtBitmap::PngContainerFormat)
        return LoadResString(kPngExtension);
    return LoadResString(kJpegExtension);
}

CString MakeBitmapFileName(DWORD checksum, const QUuid& format, int jpegCompression)
{
    CString name;
    // The compression keeps the same pixels saved at two settings in separate files. Checksum
    // 0x1a2b at compression 75 gives "tz00001a2b_4b.jpg", both numbers being in hexadecimal, while
    // -1 gives "tz00001a2b.jpg".
    if (format == VorelGDI::CLtBitmap::JpegContainerFormat && jpegCompression != -1)
        name.Format(u"%s%08x_%02x.%s", CString(u"tz"), checksum, jpegCompression,
                    GetImageFormatExtension(format));
    else
        name.Format(u"%s%08x.%s", CString(u"tz"), checksum, GetImageFormatExtension(format));
    return name;
}
