/*
 * Works out the opaque colour seen at one pixel of an image once the background shows through it.
 * A background exists from construction on, so GetBlended uses it without a null test. The
 * background also decides whether the blend runs on ink levels or on red, green and blue, and with
 * it the class of the result.
 */
#include "platform/gdi/colour/CPickedColourStack.h"

#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CCMYK_Mapper.h"
#include "platform/gdi/colour/CRGBColour.h"

namespace VorelGDI {

CPickedColourStack::CPickedColourStack() : m_pBackground(new CRGBColour(255, 255, 255))
{
}

CPickedColourStack::~CPickedColourStack() = default;

void CPickedColourStack::SetBackgroundColour(const CColour& colour)
{
    // The clone is made before reset frees the old colour, so passing in the current background
    // works.
    m_pBackground.reset(colour.Clone());
}

CColour* CPickedColourStack::GetBlended(const QImage& drawing) const
{
    if (!drawing.valid(m_target.x, m_target.y))
        return nullptr;
    // Premultiplied, so the pixel's own share is already in its channels.
    const QRgb pixel = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(m_target.x, m_target.y);
    const int own = qAlpha(pixel);
    const int rest = 255 - own;
    if (m_pBackground->IsCMYKPreferred()) {
        // Ink over paper: the pixel's own ink for its share, the
        // background's for the rest.
        const QRgb plain = qUnpremultiply(pixel);
        const DWORD ink = own ? CCMYK_Mapper::Instance().RGBToCMYK(
                                    MakeColourWord(BYTE(qRed(plain)), BYTE(qGreen(plain)), BYTE(qBlue(plain))))
                              : 0;
        const DWORD back = m_pBackground->GetUntintedKYMC();
        DWORD blended = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // The weights add up to 255, so a level cannot spill into the next byte. Ink 200 over
            // 100 with own 128 gives (25600 + 12700 + 127) / 255 = 150.
            const int level = (int((ink >> shift) & 0xFF) * own + int((back >> shift) & 0xFF) * rest + 127) / 255;
            blended |= DWORD(level) << shift;
        }
        return new CCMYKColour(blended);
    }
    const DWORD back = m_pBackground->GetTintedRGB();
    auto over = [rest](int own, int behind) { return BYTE(own + (behind * rest + 127) / 255); };
    return new CRGBColour(over(qRed(pixel), GetRedOf(back)), over(qGreen(pixel), GetGreenOf(back)),
                          over(qBlue(pixel), GetBlueOf(back)));
}

} // namespace VorelGDI
