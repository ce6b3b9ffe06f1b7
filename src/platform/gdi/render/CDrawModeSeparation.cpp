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

int CDrawModeSeparation::InkOf(DWORD colour) const
{
    colour &= 0xFFFFFF;
    if (m_Plate == Spot)
        return colour == m_SpotColour ? 255 : 0;
    if (std::find(m_Spots.begin(), m_Spots.end(), colour) != m_Spots.end())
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
