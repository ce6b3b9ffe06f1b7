#include "platform/gdi/colour/CPickedColourStack.h"

#include "platform/gdi/colour/CRGBColour.h"

namespace VorelGDI {

CPickedColourStack::CPickedColourStack() : m_pBackground(new CRGBColour(255, 255, 255))
{
}

CPickedColourStack::~CPickedColourStack() = default;

void CPickedColourStack::SetBackgroundColour(const CColour& colour)
{
    m_pBackground.reset(colour.Clone());
}

CColour* CPickedColourStack::GetBlended(const QImage& drawing) const
{
    if (!drawing.valid(m_target.x, m_target.y))
        return nullptr;
    // Premultiplied, so the pixel's own share is already in its channels.
    const QRgb pixel = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(m_target.x, m_target.y);
    const DWORD back = m_pBackground->GetTintedRGB();
    const int rest = 255 - qAlpha(pixel);
    auto over = [rest](int own, int behind) { return BYTE(own + (behind * rest + 127) / 255); };
    return new CRGBColour(over(qRed(pixel), GetRedOf(back)), over(qGreen(pixel), GetGreenOf(back)),
                          over(qBlue(pixel), GetBlueOf(back)));
}

} // namespace VorelGDI
