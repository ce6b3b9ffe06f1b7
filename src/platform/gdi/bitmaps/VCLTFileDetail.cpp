/*
 * Describes a picture format in three texts by looking its id up in a fixed table. GetDescription
 * empties the texts, takes the first row with the id and has ColourOf build the colour text from
 * the depth, the CMYK flag and that row's palette flag; the other two texts come straight from the
 * row.
 */
#include "platform/gdi/bitmaps/VCLTFileDetail.h"

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/StringFormat.h"

namespace VorelGDI {

namespace {

struct FormatRow
{
    QUuid id;
    const char* name;
    const char* compression;
    // Whether its files may keep an indexed palette at 8 bits or fewer.
    bool palette;
};

// The search stops at the first match, so an id should stand here once only; a second row with it
// would not be reached.
const FormatRow kFormats[] = {
    {CLtBitmap::PngContainerFormat, "Portable Network Graphics (PNG)", "Deflate (lossless)", true},
    {CLtBitmap::JpegContainerFormat, "JPEG", "JPEG (lossy)", false},
    {CLtBitmap::GifContainerFormat, "Graphics Interchange Format (GIF)", "LZW (lossless)", true},
    {QUuid(0x0AF1D87E, 0xFCFE, 0x4188, 0xBD, 0xEB, 0xA7, 0x90, 0x64, 0x71, 0xCB, 0xE3), "Device Independent Bitmap (BMP)",
     "None", true},
    {QUuid(0x163BCC30, 0xE2E9, 0x4F0B, 0x96, 0x1D, 0xA3, 0xE9, 0xFD, 0xB7, 0x88, 0xA3), "Tagged Image File Format (TIFF)",
     "", true},
    {QUuid(0xA3A860C4, 0x338F, 0x4C17, 0x91, 0x9A, 0xFB, 0xA4, 0xB5, 0x62, 0x8F, 0x21), "Icon (ICO)", "", true},
    {QUuid(0xE094B0E2, 0x67F2, 0x45B3, 0xB0, 0xEA, 0x11, 0x53, 0x37, 0xCA, 0x7C, 0xF3), "WebP", "WebP", false},
    {VCLTFileDetail::MetafileFormat, "Metafile (vector picture)", "", false},
    {VCLTFileDetail::ProgramMetafileFormat, "Program metafile (vector picture)", "", false},
};

// CMYK wins over the depth. At 2, 4 and 8 bits the count is 1 << bitsPerPixel, and the format's
// flag, not the picture itself, picks the wording: 8 bits give 256 colors for PNG and 256 shades
// of gray for JPEG.
CString ColourOf(int bitsPerPixel, bool cmyk, bool palette)
{
    if (cmyk)
        return CString(u"CMYK");
    switch (bitsPerPixel) {
    case 0:
        return CString();
    case 1:
        return CString(u"Black and white");
    case 2:
    case 4:
    case 8: {
        CString text;
        if (palette)
            text.Format(u"%d colors (palette)", 1 << bitsPerPixel);
        else
            text.Format(u"%d shades of gray", 1 << bitsPerPixel);
        return text;
    }
    case 16:
        return CString(u"High color (16 bit)");
    case 24:
        return CString(u"True color (24 bit)");
    case 32:
        return CString(u"True color with transparency (32 bit)");
    // Other depths are named by number, so 48 gives "48 bits per pixel".
    default: {
        CString text;
        text.Format(u"%d bits per pixel", bitsPerPixel);
        return text;
    }
    }
}

} // namespace

bool VCLTFileDetail::GetDescription(const QUuid& format, int bitsPerPixel, bool cmyk, CString& formatText,
                                    CString& colourText, CString& compressionText)
{
    // Cleared first, so an unknown id cannot leave texts from an earlier call.
    formatText.Empty();
    colourText.Empty();
    compressionText.Empty();
    for (const FormatRow& row : kFormats) {
        if (row.id != format)
            continue;
        formatText = CString(QString::fromLatin1(row.name));
        colourText = ColourOf(bitsPerPixel, cmyk, row.palette);
        compressionText = CString(QString::fromLatin1(row.compression));
        return true;
    }
    return false;
}

} // namespace VorelGDI
