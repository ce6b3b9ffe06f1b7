/*
 * Shows a colour as four ink percentages in the shared value edits and reads them back as one
 * packed value. Display and reading both run from the top byte in the first row to the low byte in
 * the last, so the labels, ShowColour and GetColour must keep one order.
 */
#include "colour/ui/ColourPickerCMYK.h"

#include <QLineEdit>

#include <algorithm>

namespace {

enum : unsigned
{
    IDS_C = 1762,
    IDS_K = 1763,
    IDS_M = 1764,
    IDS_Y = 1765,
};

} // namespace

int ColourPickerCMYK::PercentOf(int byte)
{
    // Byte 128 gives 12927 / 255 = 50, and ByteOf(50) gives 128 again. Byte 127 also shows as 50,
    // so it reads back as 128.
    return (byte * 100 + 127) / 255;
}

int ColourPickerCMYK::ByteOf(int percent)
{
    // The sum is taken in single precision before its integer part.
    const float sum = float(percent * 255.0 / 100.0 + 0.5);
    return std::clamp(static_cast<int>(sum), 0, 255);
}

void ColourPickerCMYK::Activate(const VorelGDI::CColour& colour)
{
    SetRowLabels({IDS_C, IDS_M, IDS_Y, IDS_K});
    SetLayout(true, false, {100, 100, 100, 100});
    ShowColour(colour);
}

void ColourPickerCMYK::ShowColour(const VorelGDI::CColour& colour)
{
    const DWORD kymc = colour.GetUntintedKYMC();
    const int bytes[] = {int(kymc >> 24) & 0xFF, int(kymc >> 16) & 0xFF, int(kymc >> 8) & 0xFF, int(kymc) & 0xFF};
    for (int i = 0; i < 4; ++i) {
        if (Controls().values[i])
            Controls().values[i]->setText(QString::number(PercentOf(bytes[i])));
    }
}

const VorelGDI::CColour* ColourPickerCMYK::GetColour()
{
    DWORD kymc = 0;
    for (int i = 0; i < 4; ++i)
        kymc = kymc << 8 | DWORD(ByteOf(ValueOf(Controls().values[i])));
    m_colour = VorelGDI::CCMYKColour(kymc);
    return &m_colour;
}
