/*
 * Converts between a COLORREF and the hexadecimal text of the slide-show settings, in both
 * directions.
 */
#include "gallery/ui/dialogs/GalleryColourText.h"

#include "gallery/objects/SlideShowParamMap.h"
#include "platform/gdi/colour/CColour.h"

namespace GalleryColourText {

CString ColourToHexText(COLORREF colour)
{
    return SlideShowParams::FormatColour(VorelGDI::GetRedOf(colour), VorelGDI::GetGreenOf(colour),
                                         VorelGDI::GetBlueOf(colour));
}

COLORREF HexTextToColour(const CString& text)
{
    QString digits = text.ToQString().trimmed();
    if (digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    // Empty text fails here too, as does a number of more than 32 bits.
    if (!ok)
        return 0;
    // "0xff8000" gives red 255, green 128 and blue 0; bits above 23 are ignored.
    return VorelGDI::MakeColourWord(BYTE((value >> 16) & 0xFF), BYTE((value >> 8) & 0xFF), BYTE(value & 0xFF));
}

} // namespace GalleryColourText
