/*
 * Implements an option that holds one colour, or none for transparent, together with the CSS
 * property it applies to. The property number indexes two parallel name lists, one for style
 * sheets and one for script, and an attribute table covers the stored fields for copying,
 * comparing and exchange. Export combines the name and colour according to the export method. For
 * Flash it writes the colour alone, as a quoted number.
 */
#include "web/navbars/options/ScriptNavBarOptionColour.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "model/PropertyFunctions.h"
#include "model/links/ScriptText.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/options/NavBarScriptText.h"

// MFC creates objects of this class through the default constructor when loading.
// VERSIONABLE_SCHEMA lets the loading code see a differing schema number instead of having the
// archive reject it.
IMPLEMENT_SERIAL(ScriptNavBarOptionColour, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
// Indexed by the export property, in the same order as kScriptNames. Raising kPropertyCount
// without adding a name to both lists leaves a null entry at the end.
constexpr const char16_t* kCssNames[ScriptNavBarOptionColour::kPropertyCount] = {
    u"color",           u"background-color",    u"border-color",     u"border-top-color",
    u"border-right-color", u"border-bottom-color", u"border-left-color"};
constexpr const char16_t* kScriptNames[ScriptNavBarOptionColour::kPropertyCount] = {
    u"color",          u"backgroundColor",   u"borderColor",    u"borderTopColor",
    u"borderRightColor", u"borderBottomColor", u"borderLeftColor"};
// The stored names are one row behind the properties: type files hold them
// so. The last property has no name of its own and reads back as the first.
constexpr Kernel::EnumName kStoredNames[] = {{0, u"backgroundColor"},   {1, u"borderColor"},
                                             {2, u"borderTopColor"},    {3, u"borderRightColor"},
                                             {4, u"borderBottomColor"}, {5, u"borderLeftColor"}};

// Keeps a property number inside the name arrays: 0 to 6 pass through, while -1 or 7 becomes 0 and
// so reads as "color".
int Clamped(int property)
{
    return property >= 0 && property < ScriptNavBarOptionColour::kPropertyCount ? property : 0;
}
} // namespace

ScriptNavBarOptionColour::ScriptNavBarOptionColour(const CString& name, const CString& description, bool hidden,
                                                   bool exported, ScriptNavBarExportMethod method,
                                                   int exportProperty, const VorelGDI::CColour* colour,
                                                   bool allowTransparent, bool dontExportTransparent)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_nExportProperty(exportProperty),
      m_bAllowTransparent(allowTransparent), m_bDontExportTransparent(dontExportTransparent),
      m_pColour(CloneOrNull(colour))
{
}

ScriptNavBarOptionColour::ScriptNavBarOptionColour(const ScriptNavBarOptionColour& other) : ScriptNavBarOption(other)
{
    // The base part is already copied, but the colour still has to be cloned. Assign does that
    // through the table, starting from the members' initial values.
    Assign(other);
}

ScriptNavBarOptionColour::~ScriptNavBarOptionColour() = default;

const AttributeTable<ScriptNavBarOptionColour>& ScriptNavBarOptionColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionColour;
    // Defaults match the member initialisers in the header. ExportProperty uses the shifted stored
    // names, so property 1 is background-color on export but is paired with "borderColor" here;
    // these names must not be used for output.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionColour), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_nExportProperty, u"ExportProperty", ScriptNavBarRows::Named{{}, kStoredNames}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_pColour, u"Colour", ScriptNavBarRows::HeldColour(), nullptr, ScriptNavBarRows::kOption),
        Field(&Self::m_bAllowTransparent, u"AllowTransparent", Bool{}, true, ScriptNavBarRows::kOption),
        Field(&Self::m_bDontExportTransparent, u"DontExportTransparent", Bool{}, false, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionColour::Assign(const ScriptNavBarOptionColour& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionColour::IsEqual(const ScriptNavBarOption& other) const
{
    // The unchecked cast relies on the base comparison having succeeded first.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionColour&>(other));
}

void ScriptNavBarOptionColour::SetColour(const VorelGDI::CColour* colour)
{
    // Setting the colour the option already holds does nothing; otherwise the old one is freed and
    // pointers from GetColour go stale.
    if (colour != m_pColour.get())
        m_pColour = CloneOrNull(colour);
}

CString ScriptNavBarOptionColour::GetCssName(int property)
{
    return CString(kCssNames[Clamped(property)]);
}

CString ScriptNavBarOptionColour::GetScriptName(int property)
{
    return CString(kScriptNames[Clamped(property)]);
}

CString ScriptNavBarOptionColour::GetTypeName() const
{
    CString name(u"Colour");
    // The property name matters only where it is written out, so an option that is not exported
    // shows plain "Colour". An exported one with property 1 shows "Colour (background-color)" for
    // CSS and "Colour (backgroundColor)" for JS.
    if (!IsExported())
        return name;
    switch (GetExportMethod()) {
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
        return name + u" (" + GetCssName(m_nExportProperty) + u")";
    case ScriptNavBarExportMethod::JS:
        return name + u" (" + GetScriptName(m_nExportProperty) + u")";
    default:
        return name;
    }
}

CString ScriptNavBarOptionColour::GetValueText() const
{
    if (m_pColour)
        return JsQuote(FormatHtmlColour(m_pColour->GetRGB()));
    // Without a colour, the text tells apart an option that is left out of style output from one
    // that is written as transparent.
    return m_bDontExportTransparent ? LoadResString(6288) : CString(u"transparent");
}

CString ScriptNavBarOptionColour::GetExportValue(INavBarExporter*, bool flash, const WebEditCommand*) const
{
    const CString css = FormatHtmlColourOrTransparent(m_pColour.get());
    // Only the style methods below honour this; the remaining methods write a value even without a
    // colour.
    const bool omitted = !m_pColour && m_bDontExportTransparent;
    CString value;
    switch (GetExportMethod()) {
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
        // For property 1 and the colour #102030 this gives background-color:#102030; and the JS
        // case gives 'backgroundColor':'#102030' with its quotes.
        return omitted ? CString() : FormatNavBarText(u"%s:%s;", GetCssName(m_nExportProperty), css);
    case ScriptNavBarExportMethod::JS:
        return omitted ? CString() : FormatNavBarText(u"'%s':'%s'", GetScriptName(m_nExportProperty), css);
    case ScriptNavBarExportMethod::Flash:
    case ScriptNavBarExportMethod::FlashVars:
        // Mid(1) drops the leading # of a colour, giving '102030' in quotes. The text for no
        // colour has no such mark and would lose its first letter, so it is quoted whole.
        value = m_pColour ? JsQuote(css.Mid(1)) : JsQuote(css);
        break;
    default:
        value = JsQuote(css);
        break;
    }
    // Style methods have returned by now, so flash does not affect them. No colour means no number
    // to write, and the text stays as it is.
    if (flash && m_pColour) {
        // The movie reads colours as hexadecimal numbers.
        value.Replace(u"#", u"");
        // Mid(1) drops the opening quote, which comes back in front of 0x; the closing quote
        // stays. Both '#102030' and '102030' end as '0x102030', quotes included.
        value = u"'0x" + value.Mid(1);
    }
    return value;
}

bool ScriptNavBarOptionColour::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
