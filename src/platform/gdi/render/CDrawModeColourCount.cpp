/*
 * Gathers colours as drawing passes through AdjustImage, which sends one-pixel images to Note and
 * merely flags larger ones. The notes are mutable because both methods are const.
 */
#include "platform/gdi/render/CDrawModeColourCount.h"

#include <algorithm>

#include <QImage>

#include "platform/gdi/colour/CColour.h"

namespace VorelGDI {

namespace {

// The weights add up to 1000 and stay undivided, so white gives 255000 and pure red 76245.
int Luminance(DWORD colour)
{
    return 299 * GetRedOf(colour) + 587 * GetGreenOf(colour) + 114 * GetBlueOf(colour);
}

} // namespace

DWORD CDrawModeColourCount::GetUsedCol(int index) const
{
    return index >= 0 && index < UsedColours() ? m_Colours[size_t(index)] : 0;
}

void CDrawModeColourCount::Reset()
{
    // Whether the darkest colour is sought is a setting and survives.
    m_Colours.clear();
    m_bPictures = false;
    m_bHasDarkest = false;
    m_Darkest = 0;
}

void CDrawModeColourCount::Note(DWORD colour) const
{
    // Without the top byte, equal colours compare equal.
    colour &= 0xFFFFFF;
    if (std::find(m_Colours.begin(), m_Colours.end(), colour) == m_Colours.end())
        m_Colours.push_back(colour);
    if (m_bFindDarkest && (!m_bHasDarkest || Luminance(colour) < Luminance(m_Darkest))) {
        m_Darkest = colour;
        m_bHasDarkest = true;
    }
}

void CDrawModeColourCount::AdjustImage(QImage& image) const
{
    // A flat paint comes as one pixel; anything larger is a picture.
    if (image.width() == 1 && image.height() == 1) {
        const QRgb pixel = image.pixel(0, 0);
        // A fully transparent paint leaves no colour.
        if (qAlpha(pixel) > 0)
            Note(MakeColourWord(BYTE(qRed(pixel)), BYTE(qGreen(pixel)), BYTE(qBlue(pixel))));
        return;
    }
    if (!image.isNull())
        m_bPictures = true;
}

} // namespace VorelGDI
