#pragma once

#include "platform/mfc/Types.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

// A text colour (glyph attributes 1, 2 and 8). The program substitutes its
// own colour classes; whatever they hold, they answer the colour shown as a
// colour word (red in the low byte).
class CColorAtt : public CAtt
{
    DECLARE_DYNAMIC(CColorAtt)
public:
    // The colour shown.
    virtual DWORD GetRGB() const = 0;
    // Makes the attribute show the colour word; answers the colour shown
    // before. Only on an unshared copy.
    virtual DWORD SetRGB(DWORD rgb) = 0;

protected:
    CColorAtt() = default;
    CColorAtt(const CColorAtt&) = default;
};

} // namespace Story
