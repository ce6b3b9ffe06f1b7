/*
 * Holds a border as parallel arrays of style, width and colour indexed by side, and turns them
 * into CSS and display text. One static attribute table lists the stored values, and copying,
 * comparing and property exchange all run through it, so a new member needs rows there to take
 * part in them. The getters answer for one side or, when the four agree, for the whole border; the
 * same uniformity checks choose between the short and the long display text.
 */
#include "web/navbars/values/ScriptNavBarBorder.h"

#include "model/AttributeRows.h"
#include "model/links/ScriptText.h"
#include "platform/kernel/AttributeElementRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "web/navbars/values/NavBarValueEnums.h"

IMPLEMENT_SERIAL(ScriptNavBarBorder, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
// Only 0 to 3 may index the arrays. kAllSides and other values fail here, which sends the getters
// to their common-value branch and the CSS and text methods to the top side.
bool IsSide(int side)
{
    return side >= 0 && side < 4;
}
} // namespace

bool SameColour(const VorelGDI::CColour* a, const VorelGDI::CColour* b)
{
    // The pointers are tested before either is dereferenced, so one null and one set colour
    // compare as different.
    return (!a && !b) || (a && b && *a == *b);
}

const AttributeTable<ScriptNavBarBorder>& ScriptNavBarBorder::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarBorder;
    using ScriptNavBarRows::kOption;
    const ScriptNavBarRows::Named style{{}, NavBarValueNames::kBorderStyle};
    // Side by side, as the forms hold them: top, right, bottom, left.
    static const AttributeTable<Self> table(RUNTIME_CLASS(ScriptNavBarBorder), nullptr,
        Element(&Self::m_Styles, 0, u"Top_border_style", style, 0, kOption),
        Element(&Self::m_Widths, 0, u"Top_border_length", Int{}, 1, kOption),
        Element(&Self::m_Colours, 0, u"Top_border_colour", ScriptNavBarRows::HeldColour(), nullptr, kOption),
        Element(&Self::m_Styles, 1, u"Right_border_style", style, 0, kOption),
        Element(&Self::m_Widths, 1, u"Right_border_length", Int{}, 1, kOption),
        Element(&Self::m_Colours, 1, u"Right_border_colour", ScriptNavBarRows::HeldColour(), nullptr, kOption),
        Element(&Self::m_Styles, 2, u"Bottom_border_style", style, 0, kOption),
        Element(&Self::m_Widths, 2, u"Bottom_border_length", Int{}, 1, kOption),
        Element(&Self::m_Colours, 2, u"Bottom_border_colour", ScriptNavBarRows::HeldColour(), nullptr, kOption),
        Element(&Self::m_Styles, 3, u"Left_border_style", style, 0, kOption),
        Element(&Self::m_Widths, 3, u"Left_border_length", Int{}, 1, kOption),
        Element(&Self::m_Colours, 3, u"Left_border_colour", ScriptNavBarRows::HeldColour(), nullptr, kOption));
    return table;
}

ScriptNavBarBorder::ScriptNavBarBorder(const ScriptNavBarBorder& other) : VCObject(other)
{
    Assign(other);
}

ScriptNavBarBorder::ScriptNavBarBorder(int style, int width, const VorelGDI::CColour* colour)
{
    SetStyle(kAllSides, style);
    SetWidth(kAllSides, width);
    SetColour(kAllSides, colour);
}

ScriptNavBarBorder& ScriptNavBarBorder::operator=(const ScriptNavBarBorder& other)
{
    Assign(other);
    return *this;
}

ScriptNavBarBorder::~ScriptNavBarBorder() = default;

// Colours are kept here; Clear drops them as well.
void ScriptNavBarBorder::Reset()
{
    m_Styles.fill(NavBarBorder_none);
    m_Widths.fill(1);
}

void ScriptNavBarBorder::Clear()
{
    for (auto& colour : m_Colours)
        colour.reset();
    Reset();
}

void ScriptNavBarBorder::Assign(const ScriptNavBarBorder& other)
{
    if (&other == this)
        return;
    Attributes::Copy(GetAttributeTable(), *this, other);
}

// Side 2 writes the bottom alone and side 4 writes all four; a side outside 0 to 4 matches nothing
// and leaves the border as it was.
void ScriptNavBarBorder::SetStyle(int side, int style)
{
    for (int s = 0; s < 4; ++s) {
        if (s == side || side == kAllSides)
            m_Styles[s] = style;
    }
}

void ScriptNavBarBorder::SetWidth(int side, int width)
{
    for (int s = 0; s < 4; ++s) {
        if (s == side || side == kAllSides)
            m_Widths[s] = width;
    }
}

void ScriptNavBarBorder::SetColour(int side, const VorelGDI::CColour* colour)
{
    for (int s = 0; s < 4; ++s) {
        // Each side owns its own clone. If the colour passed is the one side 2 holds and side 4 is
        // asked for, sides 0, 1 and 3 get clones and side 2 is skipped, so the pointer stays valid
        // through the loop.
        if ((s == side || side == kAllSides) && m_Colours[s].get() != colour)
            m_Colours[s] = CloneOrNull(colour);
    }
}

int ScriptNavBarBorder::GetStyle(int side) const
{
    if (IsSide(side))
        return m_Styles[side];
    return HasUniformStyles() ? m_Styles[0] : -1;
}

// A result of 0 for all sides means either a common width of 0 or differing widths;
// HasUniformWidths tells them apart.
int ScriptNavBarBorder::GetWidth(int side) const
{
    if (IsSide(side))
        return m_Widths[side];
    return HasUniformWidths() ? m_Widths[0] : 0;
}

// The border keeps ownership: the pointer dies when that side's colour is replaced or cleared.
const VorelGDI::CColour* ScriptNavBarBorder::GetColour(int side) const
{
    if (IsSide(side))
        return m_Colours[side].get();
    return HasUniformColours() ? m_Colours[0].get() : nullptr;
}

bool ScriptNavBarBorder::HasUniformStyles() const
{
    return m_Styles[1] == m_Styles[0] && m_Styles[2] == m_Styles[0] && m_Styles[3] == m_Styles[0];
}

bool ScriptNavBarBorder::HasUniformWidths() const
{
    return m_Widths[1] == m_Widths[0] && m_Widths[2] == m_Widths[0] && m_Widths[3] == m_Widths[0];
}

// Compares colour values, not pointers, because equal sides still hold separate clones.
bool ScriptNavBarBorder::HasUniformColours() const
{
    for (int side = 1; side < 4; ++side) {
        if (!SameColour(m_Colours[side].get(), m_Colours[0].get()))
            return false;
    }
    return true;
}

bool ScriptNavBarBorder::IsUniform() const
{
    return HasUniformStyles() && HasUniformWidths() && HasUniformColours();
}

CString ScriptNavBarBorder::GetSideCss(int side) const
{
    const int s = IsSide(side) ? side : 0;
    return FormatNavBarText(u"%dpx %s %s", m_Widths[s], GetBorderStyleCss(m_Styles[s]),
                            FormatHtmlColourOrTransparent(m_Colours[s].get()));
}

CString ScriptNavBarBorder::GetSideDisplayText(int side) const
{
    const int s = IsSide(side) ? side : 0;
    CString text = GetBorderStyleDisplayName(m_Styles[s]);
    // Without a style the colour and width are left out, even if they are set.
    if (m_Styles[s] == NavBarBorder_none)
        return text;
    text += u" ";
    if (m_Colours[s])
        text += m_Colours[s]->GetName() + u" ";
    text += FormatNavBarText(u"%dpx", m_Widths[s]);
    return text;
}

// With a solid black 2px top and no style elsewhere this gives "Solid Black 2px; None; None; None;
// ", the last separator included. Widths and colours count even on sides without style, so four
// such sides with differing widths are also listed one by one.
CString ScriptNavBarBorder::GetDisplayText() const
{
    if (IsUniform())
        return GetSideDisplayText(0);
    CString text;
    for (int side = 0; side < 4; ++side)
        text += GetSideDisplayText(side) + u"; ";
    return text;
}

bool ScriptNavBarBorder::operator==(const ScriptNavBarBorder& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void ScriptNavBarBorder::Serialize(CArchive&)
{
}

bool ScriptNavBarBorder::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
