#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"

#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionTextStyle, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionTextStyle::ScriptNavBarOptionTextStyle()
    : ScriptNavBarOption(CString(), CString(), false, true, ScriptNavBarExportMethod::CSS)
{
}

ScriptNavBarOptionTextStyle::ScriptNavBarOptionTextStyle(const CString& name, const CString& description, bool hidden,
                                                         bool exported, ScriptNavBarExportMethod method,
                                                         const ScriptNavBarTextStyle* style, DWORD enableFlags)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_pStyle(CloneOrNull(style)),
      m_dwEnableFlags(enableFlags)
{
}

ScriptNavBarOptionTextStyle::ScriptNavBarOptionTextStyle(const ScriptNavBarOptionTextStyle& other)
    : ScriptNavBarOption(other), m_pStyle(CloneOrNull(other.m_pStyle.get())), m_dwEnableFlags(other.m_dwEnableFlags)
{
}

ScriptNavBarOptionTextStyle::~ScriptNavBarOptionTextStyle() = default;

void ScriptNavBarOptionTextStyle::Assign(const ScriptNavBarOptionTextStyle& other)
{
    ScriptNavBarOption::Assign(other);
    SetStyle(other.m_pStyle.get());
    m_dwEnableFlags = other.m_dwEnableFlags;
}

bool ScriptNavBarOptionTextStyle::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const auto& that = static_cast<const ScriptNavBarOptionTextStyle&>(other);
    const bool sameStyle = (!m_pStyle && !that.m_pStyle) ||
                           (m_pStyle && that.m_pStyle && m_pStyle->IsEqual(*that.m_pStyle));
    return sameStyle && m_dwEnableFlags == that.m_dwEnableFlags;
}

void ScriptNavBarOptionTextStyle::SetStyle(const ScriptNavBarTextStyle* style)
{
    if (style != m_pStyle.get())
        m_pStyle = CloneOrNull(style);
}

CString ScriptNavBarOptionTextStyle::GetValueText() const
{
    return m_pStyle ? m_pStyle->GetDisplayText() : LoadResString(6288);
}

CString ScriptNavBarOptionTextStyle::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    NameValueList list;
    if (m_pStyle) {
        const bool script = GetExportMethod() == ScriptNavBarExportMethod::JS;
        const struct
        {
            CString (ScriptNavBarTextStyle::*getter)() const;
            const char16_t* css;
            const char16_t* js;
        } properties[] = {
            {&ScriptNavBarTextStyle::GetColourCss, u"color", u"color"},
            {&ScriptNavBarTextStyle::GetFontFamilyCss, u"font-family", u"fontFamily"},
            {&ScriptNavBarTextStyle::GetFontSizeCss, u"font-size", u"fontSize"},
            {&ScriptNavBarTextStyle::GetFontWeightCss, u"font-weight", u"fontWeight"},
            {&ScriptNavBarTextStyle::GetTextDecorationCss, u"text-decoration", u"textDecoration"},
            {&ScriptNavBarTextStyle::GetTextAlignCss, u"text-align", u"textAlign"},
            {&ScriptNavBarTextStyle::GetFontVariantCss, u"font-variant", u"fontVariant"},
            {&ScriptNavBarTextStyle::GetTextTransformCss, u"text-transform", u"textTransform"},
            {&ScriptNavBarTextStyle::GetFontStyleCss, u"font-style", u"fontStyle"},
            {&ScriptNavBarTextStyle::GetLetterSpacingCss, u"letter-spacing", u"letterSpacing"},
        };
        for (const auto& property : properties) {
            const CString value = (m_pStyle.get()->*property.getter)();
            if (!value.IsEmpty())
                list.AppendValue(CString(script ? property.js : property.css), value);
        }
    }
    return FormatStyleProperties(GetExportMethod(), list);
}

bool ScriptNavBarOptionTextStyle::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    // Stored under "Colour", as type files hold it.
    ExchangeHeldObject(ex, u"Colour", m_pStyle);
    Exchange(ex, u"EnableFlags", m_dwEnableFlags, DWORD(0xffff));
    return true;
}
