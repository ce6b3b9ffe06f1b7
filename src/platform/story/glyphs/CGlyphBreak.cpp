#include "platform/story/glyphs/CGlyphBreak.h"

#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/AttRows.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphBreak, CGlyph, 0)

namespace {

// The break kind; both forms refuse a number that is no kind.
struct BreakKind : AttRows::Kind<&CGlyphBreak::IsBreakType>
{
    int Other(const int& def, int seed) const
    {
        constexpr int kinds[] = {Break::Column, Break::Page, Break::Frame};
        return kinds[seed % 3] == def ? Break::Line : kinds[seed % 3];
    }
};

} // namespace

const AttributeTable<CGlyphBreak>& CGlyphBreak::GetAttributeTable()
{
    static const AttributeTable<CGlyphBreak> table(
        RUNTIME_CLASS(CGlyphBreak), nullptr,
        Attr::Field(&CGlyphBreak::m_nType, u"Type", BreakKind{}, int(Break::Line), Attr::Stored));
    return table;
}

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
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

// A refused kind leaves the break as it was.
bool CGlyphBreak::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool CGlyphBreak::IsEqual(const CGlyph& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const CGlyphBreak&>(other));
}

} // namespace Story
