#pragma once

#include <array>

#include "platform/mfc/CString.h"

// One rollover picture's image-swap record: the img element's name, the
// state images from the page (normal, over, down, down and over; empty for
// a state without one), whether it starts pressed, and whether it stays
// pressed when clicked. The page's head registers each with the swap script.
struct HtmlRolloverInfo
{
    CString name;
    std::array<CString, 4> images;
    bool startsDown = false;
    bool radio = false;
};
