#include "platform/story/glyphs/CGlyphBreak.h"

#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphBreak, CGlyph, 0)

bool CGlyphBreak::IsBreakType(int type)
{
    return type == Break::Line || type == Break::Column || type == Break::Page || type == Break::Frame;
}

CGlyphBreak::CGlyphBreak(int type)
{
    if (!IsBreakType(type))
        throw std::out_of_range("break type out of range");
    m_nType = type;
}

CString CGlyphBreak::GetText() const
{
    // A line break is a new line in plain text; the others end a page-like
    // area, which plain text shows as a form feed.
    return m_nType == Break::Line ? CString(u"\v") : CString(u"\f");
}

void CGlyphBreak::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << LONG(m_nType);
        return;
    }
    LONG type = 0;
    ar >> type;
    if (!IsBreakType(type))
        throw CArchiveException(CArchiveException::badIndex);
    m_nType = type;
}

bool CGlyphBreak::ExchangeProperties(PropertyExchange& ex)
{
    int type = m_nType;
    if (!VorelGDI::Props::Exchange(ex, CString(u"Type"), type, Break::Line) ||
        (ex.IsLoading() && !IsBreakType(type)))
        return false;
    m_nType = type;
    return true;
}

} // namespace Story
