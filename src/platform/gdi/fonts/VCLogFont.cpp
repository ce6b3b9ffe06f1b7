/*
 * Passes a logical font through a property exchange, key by key, on a working copy, so that a
 * failed exchange leaves the held font as it was.
 */
#include "platform/gdi/fonts/VCLogFont.h"

#include "platform/gdi/PropertyValues.h"

IMPLEMENT_DYNCREATE(VCLogFont, VCObject)

bool VCLogFont::ExchangeProperties(PropertyExchange& ex)
{
    using namespace VorelGDI;
    LOGFONT font = m_font;
    // Numbers and flags go through int and bool locals: a flag byte of 255 enters as true and,
    // left so, is stored as 1.
    int height = font.lfHeight, width = font.lfWidth, weight = font.lfWeight;
    bool italic = font.lfItalic != 0, underline = font.lfUnderline != 0;
    if (!Props::Exchange(ex, u"Height", height, 0) || !Props::Exchange(ex, u"Width", width, 0) ||
        !Props::Exchange(ex, u"Weight", weight, FW_NORMAL) || !Props::Exchange(ex, u"Italic", italic, false) ||
        !Props::Exchange(ex, u"Underline", underline, false) ||
        !Props::Exchange(ex, u"CharSet", font.lfCharSet, DEFAULT_CHARSET) ||
        !Props::Exchange(ex, u"FaceName", font.lfFaceName))
        return false;
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfWeight = weight;
    font.lfItalic = italic ? 1 : 0;
    font.lfUnderline = underline ? 1 : 0;
    m_font = font;
    return true;
}
