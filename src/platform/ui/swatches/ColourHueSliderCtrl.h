#pragma once

#include "platform/ui/swatches/ColourSliderCtrl.h"

namespace VorelUiGdi {

// The hue slider: 0 to 360 degrees over its own rainbow of full
// saturation and half lightness, whatever colours it is given.
class ColourHueSliderCtrl : public ColourSliderCtrl
{
    Q_OBJECT

public:
    explicit ColourHueSliderCtrl(QWidget* parent = nullptr);

protected:
    void DrawRamp(QPainter& painter, const QRect& ramp) const override;
};

} // namespace VorelUiGdi
