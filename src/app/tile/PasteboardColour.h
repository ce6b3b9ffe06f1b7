#pragma once

#include "platform/mfc/Types.h"

// The colours of the pasteboard around the pages: the paper variant for the
// page view, the web variant for the layout and navigator windows.

// The workspace colour (paper) or the tooltip colour (web) of the desktop,
// adjusted by AdjustPasteboardSystemColour.
DWORD GetPasteboardSystemColour(bool web);
// A mid grey whose channels nearly agree becomes 0x888888, so that the
// gradient's two ends stay apart.
DWORD AdjustPasteboardSystemColour(DWORD colour);
DWORD TintPasteboardColour(bool web);
DWORD ShadePasteboardColour(bool web);
// The shade of ShadePasteboardColour applied to a colour.
DWORD ShadeColour(DWORD colour);
// The gradient's top and bottom colours: the custom setting when chosen,
// else the tinted (top) and shaded (bottom) system colour when the
// gradient setting is on, else the system colour.
DWORD GetPasteboardColour1(bool web);
DWORD GetPasteboardColour2(bool web);

// Test seam: the desktop colour used instead of the palette's (negative
// for none).
void SetPasteboardSystemColourOverride(long long colour);
