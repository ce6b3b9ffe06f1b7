#pragma once

#include <QUuid>

#include "platform/mfc/CString.h"

namespace VorelGDI {

// Plain-language facts about a picture file format, for the picture
// properties dialog: the format's name, how its colours are kept and how
// it is compressed, by the container-format id that bitmaps and metafile
// resources are known by.
class VCLTFileDetail
{
public:
    // The id a metafile resource is described by, and the one of the
    // program's own metafile format.
    static constexpr QUuid MetafileFormat{0xE04E5EB4, 0x4350, 0x4B0D, 0x9E, 0x40,
                                          0x49, 0x5B, 0x63, 0xBE, 0xAA, 0x79};
    static constexpr QUuid ProgramMetafileFormat{0x36281CFD, 0x0532, 0x473E, 0xB4, 0x72,
                                                 0x18, 0x72, 0xC4, 0x91, 0xC1, 0x07};

    // False for an id it does not know (the texts are then empty). The
    // colour text follows the picture's depth (0 for a picture without
    // one: a metafile) and whether it holds CMYK samples; a text that does
    // not apply stays empty.
    static bool GetDescription(const QUuid& format, int bitsPerPixel, bool cmyk, CString& formatText,
                               CString& colourText, CString& compressionText);
};

} // namespace VorelGDI
