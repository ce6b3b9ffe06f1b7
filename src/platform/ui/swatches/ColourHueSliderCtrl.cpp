/*
 * Draws the slider's ramp column by column as a sweep of hues and sets the range to degrees.
 */
#include "platform/ui/swatches/ColourHueSliderCtrl.h"

#include <QPainter>

#include "platform/kernel/ColourSpaces.h"

namespace VorelUiGdi {

ColourHueSliderCtrl::ColourHueSliderCtrl(QWidget* parent) : ColourSliderCtrl(parent)
{
    SetRange(0, 360);
}

void ColourHueSliderCtrl::DrawRamp(QPainter& painter, const QRect& ramp) const
{
    // One less than the width, so that the last column reaches 360; at least 1 against division by
    // zero.
    const int span = std::max(1, ramp.width() - 1);
    for (int x = 0; x < ramp.width(); ++x) {
        const COLORREF word = Kernel::HSLToRGB(360.0 * x / span, 1, 0.5);
        painter.setPen(QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF)));
        painter.drawLine(ramp.left() + x, ramp.top(), ramp.left() + x, ramp.bottom());
    }
}

} // namespace VorelUiGdi
