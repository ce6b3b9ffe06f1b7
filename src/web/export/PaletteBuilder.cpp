/*
 * Reduces a bitmap to a table of at most 256 colours by feeding its pixels to a quantiser, and
 * turns such tables into Qt colours. The constructor settles the entry count and the reserved
 * colour; Build then fills a table the caller owns.
 */
#include "web/export/PaletteBuilder.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CQuantizer.h"

PaletteBuilder::PaletteBuilder(int bitsPerPixel, DWORD transparentColour, bool reserveTransparent,
                               int colourCount)
    : m_transparentColour(transparentColour & 0xFFFFFFu), m_bReserveTransparent(reserveTransparent)
{
    // A depth of 4 wants 16 colours; 24 is cut to 8 and wants 256.
    const int wanted = colourCount == -1 ? 1 << std::clamp(bitsPerPixel, 1, 8) : colourCount;
    m_nWanted = std::clamp(wanted, 1, 256);
}

int PaletteBuilder::Build(const VorelGDI::CLtBitmap& bitmap, std::uint8_t* table) const
{
    std::memset(table, 0, TableBytes);
    const int first = m_bReserveTransparent ? 1 : 0;
    if (m_bReserveTransparent) {
        // The colour has red lowest and the table has blue first: 0x0000FF, pure red, is stored as
        // 0, 0, 255.
        table[0] = std::uint8_t(m_transparentColour >> 16);
        table[1] = std::uint8_t(m_transparentColour >> 8);
        table[2] = std::uint8_t(m_transparentColour);
        table[3] = 1;
    }
    // A wanted count of 1 with the reserve leaves nothing to quantise.
    if (m_nWanted > first && bitmap.IsValid()) {
        Kernel::CQuantizer quantizer(m_nWanted - first, 8);
        // Our bitmaps hold every depth as premultiplied ARGB: one reader
        // serves them all. The transparent colour's own pixels count too.
        const QImage& image = bitmap.GetImage();
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Premultiplied channels are darkened by their alpha; undone here,
                // half-transparent red counts as full red.
                const QRgb pixel = qUnpremultiply(line[x]);
                quantizer.AddColour(DWORD(qRed(pixel)) | (DWORD(qGreen(pixel)) << 8) |
                                    (DWORD(qBlue(pixel)) << 16));
            }
        }
        quantizer.SetColourTable(table + 4 * first);
    }
    return m_nWanted;
}

QVector<QRgb> PaletteBuilder::ToColours(const std::uint8_t* table, int count)
{
    QVector<QRgb> colours;
    colours.reserve(count);
    for (int i = 0; i < count; ++i)
        colours.append(qRgb(table[4 * i + 2], table[4 * i + 1], table[4 * i]));
    return colours;
}
