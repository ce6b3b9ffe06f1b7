/*
 * Turns an optional text style into a list of style properties and formats it for the option's
 * export method. The option owns its style: constructors and the setter clone what they are given,
 * and null stands for no style. Copying by assignment, comparing and storing use the attribute
 * rows, while the copy constructor names each field itself. A new field therefore has to be added
 * in both places.
 */
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "model/forms/NameValueList.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionTextStyle, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionTextStyle::ScriptNavBarOptionTextStyle()
    : ScriptNavBarOption(CString(), CString(), false, true, ScriptNavBarExportMethod::CSS)
{
}

// The style is cloned, so the caller keeps its own object and may delete it afterwards. A null
// style is allowed and leaves the option unset.
ScriptNavBarOptionTextStyle::ScriptNavBarOptionTextStyle(const CString& name, const CString& description, bool hidden,
                                                         bool exported, ScriptNavBarExportMethod method,
                                                         const ScriptNavBarTextStyle* style, DWORD enableFlags)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_pStyle(CloneOrNull(style)),
      m_dwEnableFlags(enableFlags)
{
}

// The owning pointer cannot be copied by the compiler, so the style is cloned by hand and the two
// options never share one.
ScriptNavBarOptionTextStyle::ScriptNavBarOptionTextStyle(const ScriptNavBarOptionTextStyle& other)
    : ScriptNavBarOption(other), m_pStyle(CloneOrNull(other.m_pStyle.get())), m_dwEnableFlags(other.m_dwEnableFlags)
{
}

ScriptNavBarOptionTextStyle::~ScriptNavBarOptionTextStyle() = default;

const AttributeTable<ScriptNavBarOptionTextStyle>& ScriptNavBarOptionTextStyle::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionTextStyle;
    // The look is stored under "Colour", as type files hold it.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionTextStyle), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_pStyle, u"Colour", ScriptNavBarRows::HeldValue<ScriptNavBarTextStyle>(), nullptr, ScriptNavBarRows::kOption),
        Field(&Self::m_dwEnableFlags, u"EnableFlags", Dword{}, DWORD(0xffff), ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionTextStyle::Assign(const ScriptNavBarOptionTextStyle& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionTextStyle::IsEqual(const ScriptNavBarOption& other) const
{
    // Equality covers the enable flags as well as the style, so options that look alike but allow
    // different changes are not equal.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionTextStyle&>(other));
}

void ScriptNavBarOptionTextStyle::SetStyle(const ScriptNavBarTextStyle* style)
{
    // Passing back the pointer from GetStyle leaves the held object in place, so that pointer
    // stays valid. A different pointer replaces the object and ends the life of the old one; null
    // clears the style.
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
        // Only the JS method takes the script spelling of the names; the other methods take the
        // CSS one.
        const bool script = GetExportMethod() == ScriptNavBarExportMethod::JS;
        // Each entry ties a getter to both spellings of its property, and the order of the entries
        // is the order in the output. A new property needs just one more entry.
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
            // The smart pointer has no ->* operator, hence the raw pointer for the call through
            // the member pointer.
            const CString value = (m_pStyle.get()->*property.getter)();
            // An empty text means the style leaves this property open, so it is skipped. A style
            // that yields only a size of 12px gives fontSize for JS and font-size otherwise, and
            // nothing else.
            if (!value.IsEmpty())
                list.AppendValue(CString(script ? property.js : property.css), value);
        }
    }
    return FormatStyleProperties(GetExportMethod(), list);
}

bool ScriptNavBarOptionTextStyle::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
