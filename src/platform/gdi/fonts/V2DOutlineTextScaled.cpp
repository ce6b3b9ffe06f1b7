/*
 * Has the font lay the string out once, on construction. Just the resulting path is kept, so font,
 * text and arrays need not outlive it.
 */
#include "platform/gdi/fonts/V2DOutlineTextScaled.h"

#include "platform/gdi/fonts/CGDIFont.h"

namespace VorelGDI {

V2DOutlineTextScaled::V2DOutlineTextScaled(const CGDIFont& font, const POINT& origin, const CString& text,
                                           const int* advances, int count, bool glyphIndexes, const int* rises)
    : m_path(font.LayOut(QPointF(origin.x, origin.y), text, advances, count, glyphIndexes, rises))
{
}

} // namespace VorelGDI
