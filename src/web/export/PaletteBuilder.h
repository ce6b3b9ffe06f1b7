#pragma once

#include <QRgb>
#include <QVector>

#include <cstdint>

#include "platform/mfc/Types.h"

namespace VorelGDI {
class CLtBitmap;
}

// The palette of a picture written with few colours (GIF): the picture's
// own colours quantised, with entry 0 kept for the site's transparent
// colour when asked.
class PaletteBuilder
{
public:
    static constexpr int TableBytes = 1024;

    // colourCount -1 wants 2 to the power of the depth; the count is kept
    // within 1 to 256. transparentColour has red in the low byte.
    PaletteBuilder(int bitsPerPixel, DWORD transparentColour, bool reserveTransparent, int colourCount = -1);

    // Fills the table (TableBytes bytes: blue, green, red, flags for each
    // entry) and answers the wanted count, the reserved entry included.
    // With the reserve, entry 0 is the transparent colour with flags 1 and
    // the quantised colours follow it, one fewer; entries the picture does
    // not need are zero.
    int Build(const VorelGDI::CLtBitmap& bitmap, std::uint8_t* table) const;

    // The first count entries of such a table as colours.
    static QVector<QRgb> ToColours(const std::uint8_t* table, int count);

private:
    int m_nWanted;
    DWORD m_transparentColour;
    bool m_bReserveTransparent;
};
