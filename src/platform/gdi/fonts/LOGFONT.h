#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Character sets and weights of a logical font.
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

// A font as drawing code asks for it. Lengths are logical units of the
// render context. A negative height is the character (em) height, a positive
// one the cell height (ascent plus descent); 0 asks for the default of 12
// points. A width of 0 keeps the face's own proportions; otherwise it is the
// average character width the text is stretched to.
struct LOGFONT
{
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = DEFAULT_CHARSET;
    BYTE lfPitchAndFamily = 0;
    CString lfFaceName;
};

// The font user-interface texts are drawn with: DejaVu Sans, normal weight,
// default character set, 8 points in document units (-8000).
LOGFONT GetDefaultGuiFont();
