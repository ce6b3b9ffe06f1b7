#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Colours as the Flash players' settings hold them: "0x" and two
// lower-case hexadecimal digits each for red, green and blue.
namespace GalleryColourText {

CString ColourToHexText(COLORREF colour);
// The text as one hexadecimal number ("0x" may lead): bits 16 to 23 red,
// 8 to 15 green, 0 to 7 blue. Text that is no number reads as black.
COLORREF HexTextToColour(const CString& text);

} // namespace GalleryColourText
