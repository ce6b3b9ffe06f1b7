/*
 * Builds a pen, masking its colour to the low 24 bits and throwing when the style lies outside
 * Solid to Null or the width is negative.
 */
#include "platform/gdi/render/CSurfacePen.h"

#include "platform/mfc/CException.h"

namespace VorelGDI {

CSurfacePen::CSurfacePen(int style, int width, DWORD colour)
    : m_nStyle(style), m_nWidth(width), m_colour(colour & 0xFFFFFF)
{
    if (style < Solid || style > Null)
        throw CInvalidArgException(u"unknown surface pen style");
    if (width < 0)
        throw CInvalidArgException(u"negative surface pen width");
}

} // namespace VorelGDI
