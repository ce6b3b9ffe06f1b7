#include "platform/gdi/render/CDrawModeSeparation.h"

#include <algorithm>

#include <QImage>

#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/colour/CColour.h"

namespace VorelGDI {

CDrawModeSeparation::CDrawModeSeparation(Plate plate, const CCMYK_Mapper& mapper, DWORD spotColour,
                                         std::vector<DWORD> spots)
    : m_Plate(plate), m_rMapper(mapper), m_SpotColour(spotColour & 0xFFFFFF), m_Spots(std::move(spots))
{
    for (DWORD& spot : m_Spots)
        spot &= 0xFFFFFF;
}

int CDrawModeSeparation::SpotInkOf(DWORD colour, DWORD spot)
{
    colour &= 0xFFFFFF;
    spot &= 0xFFFFFF;
    if (colour == spot)
        return 255;
    // A tint moves every channel towards white by the same share: the
    // channel with the most room says which tint it can be, and only the
    // tints beside that one can round to the same word.
    const BYTE channels[] = {GetRedOf(spot), GetGreenOf(spot), GetBlueOf(spot)};
    const BYTE values[] = {GetRedOf(colour), GetGreenOf(colour), GetBlueOf(colour)};
    size_t widest = 0;
    for (size_t i = 1; i < 3; ++i)
        if (channels[i] < channels[widest])
            widest = i;
    const int room = 255 - channels[widest];
    if (room == 0 || values[widest] < channels[widest])
        return -1;
    const int guess = (int(values[widest] - channels[widest]) * 100 + room / 2) / room;
    for (int tint = std::max(1, guess - 1); tint <= std::min(100, guess + 1); ++tint)
        if (CColour::GetTintedRGB(spot, tint) == colour)
            return (255 * (100 - tint) + 50) / 100;
    return -1;
}

int CDrawModeSeparation::InkOf(DWORD colour) const
{
    colour &= 0xFFFFFF;
    if (m_Plate == Spot)
        return std::max(SpotInkOf(colour, m_SpotColour), 0);
    for (DWORD spot : m_Spots)
        if (SpotInkOf(colour, spot) >= 0)
            return 0;
    // KYMC: cyan in the top byte, black in the low one.
    const DWORD kymc = m_rMapper.RGBToCMYK(colour);
    static constexpr int shifts[] = {24, 16, 8, 0};
    return int((kymc >> shifts[m_Plate]) & 0xFF);
}

void CDrawModeSeparation::AdjustImage(QImage& image) const
{
    // Pictures repeat their colours: the last one is kept.
    QRgb lastIn = 0;
    QRgb lastOut = 0;
    bool known = false;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = row[x] | 0xFF000000u;
            if (!known || rgb != lastIn) {
                const int grey = 255 - InkOf(MakeColourWord(BYTE(qRed(rgb)), BYTE(qGreen(rgb)), BYTE(qBlue(rgb))));
                lastIn = rgb;
                lastOut = qRgb(grey, grey, grey) & 0xFFFFFF;
                known = true;
            }
            row[x] = (row[x] & 0xFF000000u) | lastOut;
        }
    }
}

} // namespace VorelGDI
