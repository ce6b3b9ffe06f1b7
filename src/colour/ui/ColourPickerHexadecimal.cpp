/*
 * Shows a colour's red, green and blue bytes in decimal and as hexadecimal pairs, and builds a
 * colour from either form. Both readers store their result in the same member and return a pointer
 * to it, so a caller that needs the colour longer must copy it.
 */
#include "colour/ui/ColourPickerHexadecimal.h"

#include <QLineEdit>

namespace {

enum : unsigned
{
    IDS_R = 1785,
    IDS_G = 1784,
    IDS_B = 1783,
};

} // namespace

QString ColourPickerHexadecimal::HexPair(int byte)
{
    // Pads to two digits: 10 gives "0A". Bits above the byte are dropped.
    return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

void ColourPickerHexadecimal::Activate(const VorelGDI::CColour& colour)
{
    SetRowLabels({IDS_R, IDS_G, IDS_B, 0});
    SetLayout(false, true, {255, 255, 255, 100});
    ShowColour(colour);
}

void ColourPickerHexadecimal::ShowColour(const VorelGDI::CColour& colour)
{
    const DWORD rgb = colour.GetRGB();
    const int bytes[] = {VorelGDI::GetRedOf(rgb), VorelGDI::GetGreenOf(rgb), VorelGDI::GetBlueOf(rgb)};
    for (int i = 0; i < 3; ++i) {
        if (Controls().values[i])
            Controls().values[i]->setText(QString::number(bytes[i]));
        WriteIfDifferent(Controls().hexPairs[i], HexPair(bytes[i]));
    }
}

const VorelGDI::CColour* ColourPickerHexadecimal::GetColour()
{
    const DWORD red = DWORD(ValueOf(Controls().values[0])) & 0xFF;
    const DWORD green = DWORD(ValueOf(Controls().values[1])) & 0xFF;
    const DWORD blue = DWORD(ValueOf(Controls().values[2])) & 0xFF;
    // Red is the low byte: 255, 128 and 0 give 0x0080FF.
    m_colour = VorelGDI::CRGBColour(red + green * 256 + blue * 65536);
    return &m_colour;
}

const VorelGDI::CColour* ColourPickerHexadecimal::GetColourFromHex()
{
    DWORD bytes[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QLineEdit* pair = Controls().hexPairs[i];
        // A missing or half-typed pair yields no colour, so the caller can leave the current one
        // in place.
        if (!pair || pair->text().size() < 2)
            return nullptr;
        bool ok = false;
        const uint value = pair->text().toUInt(&ok, 16);
        if (!ok)
            return nullptr;
        bytes[i] = value & 0xFF;
    }
    m_colour = VorelGDI::CRGBColour(bytes[0] | bytes[1] << 8 | bytes[2] << 16);
    return &m_colour;
}
