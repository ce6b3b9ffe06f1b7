/*
 * Describes a horizontal rule and produces its CSS declarations and its display text. Copying,
 * comparing and property exchange all go through one static attribute table, while
 * AddCssProperties reads the members directly and writes them into a list supplied by the caller.
 */
#include "web/navbars/values/ScriptNavBarHR.h"

#include "model/forms/NameValueList.h"
#include "model/AttributeRows.h"
#include "model/links/ScriptText.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

IMPLEMENT_SERIAL(ScriptNavBarHR, VCObject, VERSIONABLE_SCHEMA | 10)

// The stored defaults are the forms' own, not a new rule's.
const AttributeTable<ScriptNavBarHR>& ScriptNavBarHR::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarHR;
    using ScriptNavBarRows::kOption;
    // Built once, on the first call. These defaults differ from the member initialisers: a new
    // rule has height 1, width 100 and margins of 5, where the rows say 0, so neither set can
    // stand in for the other.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarHR), nullptr,
        Field(&Self::m_nStyle, u"Style", ScriptNavBarRows::Named{{}, NavBarValueNames::kBorderStyle}, 0, kOption),
        Field(&Self::m_pColour, u"Colour", ScriptNavBarRows::HeldColour(), nullptr, kOption),
        Field(&Self::m_nHeight, u"Height", AlwaysInt{}, 0, kOption),
        Field(&Self::m_nWidth, u"Width", AlwaysInt{}, 0, kOption),
        Field(&Self::m_nAlign, u"Align", ScriptNavBarRows::Named{{}, NavBarValueNames::kRuleAlign}, 1, kOption),
        Field(&Self::m_nTopMargin, u"TopMargin", AlwaysInt{}, 0, kOption),
        Field(&Self::m_nBottomMargin, u"BottomMargin", AlwaysInt{}, 0, kOption));
    return table;
}

ScriptNavBarHR::ScriptNavBarHR(const ScriptNavBarHR& other) : VCObject(other)
{
    Assign(other);
}

ScriptNavBarHR& ScriptNavBarHR::operator=(const ScriptNavBarHR& other)
{
    Assign(other);
    return *this;
}

ScriptNavBarHR::~ScriptNavBarHR() = default;

void ScriptNavBarHR::Assign(const ScriptNavBarHR& other)
{
    if (&other == this)
        return;
    Attributes::Copy(GetAttributeTable(), *this, other);
}

void ScriptNavBarHR::SetColour(const VorelGDI::CColour* colour)
{
    // Passing the colour already held changes nothing; any other is cloned, and null removes the
    // colour.
    if (colour != m_pColour.get())
        m_pColour = CloneOrNull(colour);
}

// Only the key names depend on the method: JS gets camel case, every other method gets hyphenated
// CSS names. The values are the same for both.
void ScriptNavBarHR::AddCssProperties(NameValueList& list, ScriptNavBarExportMethod method) const
{
    const bool script = method == ScriptNavBarExportMethod::JS;
    // The shorthand must come before the top border, since in CSS a later "border" would reset the
    // top side as well.
    list.SetValue(CString(u"border"), CString(u"none 0"));
    list.SetValue(CString(script ? u"borderTop" : u"border-top"),
                  FormatNavBarText(u"%dpx %s %s", m_nHeight, GetBorderStyleCss(m_nStyle),
                                   FormatHtmlColourOrTransparent(m_pColour.get())));
    list.SetValue(CString(u"height"), FormatNavBarText(u"%dpx", m_nHeight));
    list.SetValue(CString(u"width"), FormatNavBarText(u"%d%%", m_nWidth));
    // Any value other than left or right counts as centre, here and in the margins below.
    const char16_t* align = m_nAlign == NavBarRule_left ? u"left" : m_nAlign == NavBarRule_right ? u"right" : u"center";
    list.SetValue(CString(script ? u"textAlign" : u"text-align"), CString(align));
    // An auto side margin takes up the free width and so places the block. With margins of 5, left
    // gives "5px auto 5px 0", right gives "5px 0 5px auto" and centre gives "5px auto 5px auto".
    CString margin;
    if (m_nAlign == NavBarRule_left)
        margin = FormatNavBarText(u"%dpx auto %dpx 0", m_nTopMargin, m_nBottomMargin);
    else if (m_nAlign == NavBarRule_right)
        margin = FormatNavBarText(u"%dpx 0 %dpx auto", m_nTopMargin, m_nBottomMargin);
    else
        margin = FormatNavBarText(u"%dpx auto %dpx auto", m_nTopMargin, m_nBottomMargin);
    list.SetValue(CString(u"margin"), margin);
}

// Alignment and margins are not part of this text.
CString ScriptNavBarHR::GetDisplayText() const
{
    CString text = GetBorderStyleDisplayName(m_nStyle);
    if (m_nStyle == NavBarBorder_none)
        return text;
    text += u" ";
    if (m_pColour)
        text += m_pColour->GetName() + u" ";
    text += FormatNavBarText(u"%dpx;%d%%;", m_nHeight, m_nWidth);
    return text;
}

bool ScriptNavBarHR::operator==(const ScriptNavBarHR& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

void ScriptNavBarHR::Serialize(CArchive&)
{
}

bool ScriptNavBarHR::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
