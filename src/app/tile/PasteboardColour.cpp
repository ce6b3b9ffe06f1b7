/*
 * Works out the two end colours of the pasteboard gradient from the settings and the desktop
 * palette. Both ends go through PickPasteboardColour and differ only in their setting keys and in
 * the function that derives the gradient colour. That function starts from the system colour,
 * which has already been adjusted, and either tints or shades it.
 */
#include "app/tile/PasteboardColour.h"

#include <algorithm>
#include <cstdlib>

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "app/tile/TileSettings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/CString.h"

namespace
{
// The type is wider than a DWORD, so every colour word fits as a non-negative value and the sign
// is free to mean that there is no override.
long long g_llSystemOverride = -1;

constexpr int kPasteboardTint = 90;

DWORD FromQColor(const QColor& colour)
{
    return VorelGDI::MakeColourWord(BYTE(colour.red()), BYTE(colour.green()), BYTE(colour.blue()));
}


// The custom setting wins over the gradient setting. With both off, the two ends return the same
// system colour and the fill comes out flat.
DWORD PickPasteboardColour(bool web, const char16_t* paperColourKey, const char16_t* webColourKey,
                           DWORD (*gradientColour)(bool))
{
    if (ReadTileSetting(web ? u"Pasteboard Web Custom" : u"Pasteboard Paper Custom", false))
        return ReadTileSetting(web ? webColourKey : paperColourKey, GetPasteboardSystemColour(web));
    if (ReadTileSetting(web ? u"Pasteboard Web Gradient" : u"Pasteboard Paper Gradient", true))
        return gradientColour(web);
    return GetPasteboardSystemColour(web);
}
} // namespace

void SetPasteboardSystemColourOverride(long long colour)
{
    g_llSystemOverride = colour;
}

DWORD AdjustPasteboardSystemColour(DWORD colour)
{
    const int red = VorelGDI::GetRedOf(colour);
    const int green = VorelGDI::GetGreenOf(colour);
    const int blue = VorelGDI::GetBlueOf(colour);
    // Red 130, green 126, blue 133 passes, with differences of 4, 3 and 7, and becomes 0x888888.
    // Red 136 is 8 away from 128 and is kept.
    if (std::abs(red - 128) <= 7 && std::abs(red - green) < 8 && std::abs(red - blue) < 8 &&
        std::abs(green - blue) < 8)
        return 0x888888;
    return colour & 0xFFFFFF;
}

DWORD GetPasteboardSystemColour(bool web)
{
    DWORD colour = 0;
    if (g_llSystemOverride >= 0) {
        colour = DWORD(g_llSystemOverride);
    } else {
        // The workspace behind documents is the palette's dark role, as the
        // MDI area paints it.
        const QPalette palette = QGuiApplication::palette();
        colour = FromQColor(palette.color(web ? QPalette::ToolTipBase : QPalette::Dark));
    }
    return AdjustPasteboardSystemColour(colour);
}

DWORD TintPasteboardColour(bool web)
{
    return VorelGDI::CColour::GetTintedRGB(GetPasteboardSystemColour(web), kPasteboardTint);
}

DWORD ShadeColour(DWORD colour)
{
    QColor rgb(VorelGDI::GetRedOf(colour), VorelGDI::GetGreenOf(colour), VorelGDI::GetBlueOf(colour));
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    rgb.getHsl(&hue, &saturation, &lightness);
    // Saturation 100 becomes 110 and lightness 128 becomes 103. The limits matter at the edges:
    // saturation 240 would give 264 and lightness 20 would give -5.
    saturation = std::min(saturation * 110 / 100, 255);
    lightness = std::max(lightness - 25, 0);
    return FromQColor(QColor::fromHsl(hue, saturation, lightness));
}

DWORD ShadePasteboardColour(bool web)
{
    return ShadeColour(GetPasteboardSystemColour(web));
}

DWORD GetPasteboardColour1(bool web)
{
    return PickPasteboardColour(web, u"Pasteboard Paper Colour 1", u"Pasteboard Web Colour 1", TintPasteboardColour);
}

DWORD GetPasteboardColour2(bool web)
{
    return PickPasteboardColour(web, u"Pasteboard Paper Colour 2", u"Pasteboard Web Colour 2", ShadePasteboardColour);
}
