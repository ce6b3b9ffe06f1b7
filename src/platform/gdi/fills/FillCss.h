#pragma once

#include "platform/mfc/Types.h"

namespace VorelGDI {

// How a published page shows a fill: not at all (it paints nothing), as one
// CSS colour, or as a picture the exporter draws of it. Fills describe
// themselves so, as they describe what they paint to the render context.
struct FillCss
{
    enum class Form
    {
        Nothing,
        Colour,
        Picture
    };

    Form form = Form::Nothing;
    // The colour word shown (red in the low byte), for Form::Colour.
    DWORD rgb = 0;

    bool IsColour() const { return form == Form::Colour; }
    bool IsPicture() const { return form == Form::Picture; }
};

} // namespace VorelGDI
