#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {
class CColour;
}

// Texts that land in published script and CSS, shared by the export and by
// the objects that write their own script (navigation bars).

// The inside of a quoted script string literal: everything but letters,
// digits and harmless punctuation as \xHH or \uHHHH, so the literal holds no
// quote, backslash, '<', '&' or line end of its own and is safe both in a
// script element and in an event attribute. Script reads back the same text.
CString EscapeScriptText(const CString& text);

// Not empty, no leading digit, only ASCII letters, digits and '_' (and '$'
// when dollar is set).
bool IsAsciiIdentifier(const CString& name, bool dollar);
// As IsAsciiIdentifier with '$' allowed, and no reserved word of script.
bool IsValidScriptIdentifier(const CString& name);

// A Windows colour value (red in the low byte) as 0xRRGGBB.
DWORD ToHtmlRgb(COLORREF colour);
// "#rrggbb" in lower-case hexadecimal.
CString FormatHtmlColour(COLORREF colour);
// FormatHtmlColour of the colour's RGB; "transparent" without a colour.
CString FormatHtmlColourOrTransparent(const VorelGDI::CColour* colour);

// The CSS generic family of an installed face by its family bits:
// "sans-serif", "monospace", "cursive", else (and for a face not
// installed) "serif".
const char16_t* CssGenericFamily(const CString& face);
