/*
 * Implements an option whose value is a background, published as a CSS declaration. The value is
 * an owned object that may be null, and the constructors and SetValue clone what they are given.
 * When publishing, the value object supplies the bare CSS text and this class adds the property
 * name in the syntax of the export method.
 */
#include "web/navbars/options/ScriptNavBarOptionBackground.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionBackground, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionBackground::ScriptNavBarOptionBackground()
    : ScriptNavBarOption(CString(), CString(), false, true, ScriptNavBarExportMethod::CSS)
{
}

// The method is taken as given, while the default constructor starts with CSS. A null value leaves
// the option without a background.
ScriptNavBarOptionBackground::ScriptNavBarOptionBackground(const CString& name, const CString& description,
                                                           bool hidden, bool exported,
                                                           ScriptNavBarExportMethod method,
                                                           const ScriptNavBarBackground* value)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_pValue(CloneOrNull(value))
{
}

// The value is cloned, so the two options never share one object and can be changed independently.
ScriptNavBarOptionBackground::ScriptNavBarOptionBackground(const ScriptNavBarOptionBackground& other)
    : ScriptNavBarOption(other), m_pValue(CloneOrNull(other.m_pValue.get()))
{
}

ScriptNavBarOptionBackground::~ScriptNavBarOptionBackground() = default;

const AttributeTable<ScriptNavBarOptionBackground>& ScriptNavBarOptionBackground::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionBackground;
    // Stored under "Border", as type files hold it.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionBackground), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_pValue, u"Border", ScriptNavBarRows::HeldValue<ScriptNavBarBackground>(), nullptr,
              ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionBackground::Assign(const ScriptNavBarOptionBackground& other)
{
    ScriptNavBarOption::Assign(other);
    // The base call has copied the base fields only; the value needs this second step.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionBackground::IsEqual(const ScriptNavBarOption& other) const
{
    // The order matters: when the classes differ, the && stops before other is cast to this type.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionBackground&>(other));
}

void ScriptNavBarOptionBackground::SetValue(const ScriptNavBarBackground* value)
{
    // Passing the held object changes nothing; anything else replaces it with a clone, or with
    // null, and destroys the old one.
    if (value != m_pValue.get())
        m_pValue = CloneOrNull(value);
}

CString ScriptNavBarOptionBackground::GetValueText() const
{
    // A missing value still shows a text, taken from the string resources.
    return m_pValue ? m_pValue->GetDisplayText() : LoadResString(6288);
}

CString ScriptNavBarOptionBackground::GetExportValue(INavBarExporter* exporter, bool, const WebEditCommand* command) const
{
    const ScriptNavBarExportMethod method = GetExportMethod();
    // Only the three methods that carry CSS go on; Normal, Flash and FlashVars give an empty text
    // even when a value is set.
    if (!m_pValue || (method != ScriptNavBarExportMethod::CSS && method != ScriptNavBarExportMethod::JS &&
                      method != ScriptNavBarExportMethod::CSSFile))
        return CString();
    const CString css = m_pValue->GetCssValue(method, exporter, command);
    // Stops a bare "background:;" from being published, and lets an array of backgrounds skip this
    // element.
    if (css.IsEmpty())
        return CString();
    // For the CSS text red, JS gives 'background':'red', a pair without braces, which
    // WrapExportValue adds for array elements. CSS and CSSFile give background:red; with the
    // closing semicolon.
    if (method == ScriptNavBarExportMethod::JS)
        return u"'background':" + JsQuote(css);
    return u"background:" + css + u";";
}

bool ScriptNavBarOptionBackground::ExchangeProperties(PropertyExchange& ex)
{
    // The base keys go first, then this class's single row, which the base call does not cover.
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
