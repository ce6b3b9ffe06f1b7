#include "web/navbars/values/ScriptNavBarHR.h"

#include "model/forms/NameValueList.h"
#include "model/links/ScriptText.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

IMPLEMENT_SERIAL(ScriptNavBarHR, VCObject, VERSIONABLE_SCHEMA | 10)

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
    m_nStyle = other.m_nStyle;
    m_pColour = CloneOrNull(other.m_pColour.get());
    m_nHeight = other.m_nHeight;
    m_nWidth = other.m_nWidth;
    m_nAlign = other.m_nAlign;
    m_nTopMargin = other.m_nTopMargin;
    m_nBottomMargin = other.m_nBottomMargin;
}

void ScriptNavBarHR::SetColour(const VorelGDI::CColour* colour)
{
    if (colour != m_pColour.get())
        m_pColour = CloneOrNull(colour);
}

void ScriptNavBarHR::AddCssProperties(NameValueList& list, ScriptNavBarExportMethod method) const
{
    const bool script = method == ScriptNavBarExportMethod::JS;
    list.SetValue(CString(u"border"), CString(u"none 0"));
    list.SetValue(CString(script ? u"borderTop" : u"border-top"),
                  FormatNavBarText(u"%dpx %s %s", m_nHeight, GetBorderStyleCss(m_nStyle),
                                   FormatHtmlColourOrTransparent(m_pColour.get())));
    list.SetValue(CString(u"height"), FormatNavBarText(u"%dpx", m_nHeight));
    list.SetValue(CString(u"width"), FormatNavBarText(u"%d%%", m_nWidth));
    const char16_t* align = m_nAlign == NavBarRule_left ? u"left" : m_nAlign == NavBarRule_right ? u"right" : u"center";
    list.SetValue(CString(script ? u"textAlign" : u"text-align"), CString(align));
    CString margin;
    if (m_nAlign == NavBarRule_left)
        margin = FormatNavBarText(u"%dpx auto %dpx 0", m_nTopMargin, m_nBottomMargin);
    else if (m_nAlign == NavBarRule_right)
        margin = FormatNavBarText(u"%dpx 0 %dpx auto", m_nTopMargin, m_nBottomMargin);
    else
        margin = FormatNavBarText(u"%dpx auto %dpx auto", m_nTopMargin, m_nBottomMargin);
    list.SetValue(CString(u"margin"), margin);
}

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
    return m_nStyle == other.m_nStyle && SameColour(m_pColour.get(), other.m_pColour.get()) &&
           m_nHeight == other.m_nHeight && m_nWidth == other.m_nWidth && m_nAlign == other.m_nAlign &&
           m_nTopMargin == other.m_nTopMargin && m_nBottomMargin == other.m_nBottomMargin;
}

void ScriptNavBarHR::Serialize(CArchive&)
{
}

bool ScriptNavBarHR::ExchangeProperties(PropertyExchange& ex)
{
    ExchangeEnumName(ex, u"Style", m_nStyle, 0, NavBarValueNames::kBorderStyle);
    ExchangeHeldObject(ex, u"Colour", m_pColour);
    ExchangeAlways(ex, u"Height", m_nHeight, 0);
    ExchangeAlways(ex, u"Width", m_nWidth, 0);
    ExchangeEnumName(ex, u"Align", m_nAlign, 1, NavBarValueNames::kRuleAlign);
    ExchangeAlways(ex, u"TopMargin", m_nTopMargin, 0);
    ExchangeAlways(ex, u"BottomMargin", m_nBottomMargin, 0);
    return true;
}
