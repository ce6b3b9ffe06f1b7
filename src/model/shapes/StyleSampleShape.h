#pragma once

#include "platform/mfc/Types.h"

class QuickShape;

// How a style's sample shape looks before the style is applied to it.
struct StyleSampleLook
{
    LONG side;
    LONG lineWidth;
    DWORD pen;
    DWORD brush;
};

// The quick shape of the kind on which styles are shown and edited, with
// the shape settings that kind is drawn with (kinds 0, 15 and 36), a solid
// line and solid pen and brush fills; the caller owns it.
QuickShape* MakeStyleSampleShape(int kind, const StyleSampleLook& look);
