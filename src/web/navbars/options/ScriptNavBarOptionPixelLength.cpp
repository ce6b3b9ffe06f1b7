/*
 * Publishes an integer as a pixel length of one chosen CSS property. The property is kept as an
 * index into a fixed table that holds its CSS and script spellings, and the names used for storing
 * are built from that same table. Export combines the number from the integer base class with the
 * spelling that suits the export method.
 */
#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"

#include <array>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionPixelLength, ScriptNavBarOptionInt, VERSIONABLE_SCHEMA | 10)

namespace {
// Both spellings are needed because a style sheet writes "font-size" while a script's style object
// writes "fontSize".
struct LengthProperty
{
    const char16_t* css;
    const char16_t* script;
};

// An entry's position is the property number options hold, so inserting or reordering entries
// would give existing numbers another meaning. Number 25, for example, is font-size. New entries
// belong at the end, together with a larger kPropertyCount; a count raised without an entry would
// leave null names.
constexpr LengthProperty kProperties[ScriptNavBarOptionPixelLength::kPropertyCount] = {
    {u"top", u"top"},
    {u"right", u"right"},
    {u"bottom", u"bottom"},
    {u"left", u"left"},
    {u"height", u"height"},
    {u"width", u"width"},
    {u"min-height", u"minHeight"},
    {u"max-height", u"maxHeight"},
    {u"min-width", u"minWidth"},
    {u"max-width", u"maxWidth"},
    {u"margin", u"margin"},
    {u"margin-top", u"marginTop"},
    {u"margin-right", u"marginRight"},
    {u"margin-bottom", u"marginBottom"},
    {u"margin-left", u"marginLeft"},
    {u"padding", u"padding"},
    {u"padding-top", u"paddingTop"},
    {u"padding-right", u"paddingRight"},
    {u"padding-bottom", u"paddingBottom"},
    {u"padding-left", u"paddingLeft"},
    {u"border-width", u"borderWidth"},
    {u"border-top-width", u"borderTopWidth"},
    {u"border-right-width", u"borderRightWidth"},
    {u"border-bottom-width", u"borderBottomWidth"},
    {u"border-left-width", u"borderLeftWidth"},
    {u"font-size", u"fontSize"},
    {u"letter-spacing", u"letterSpacing"},
    {u"word-spacing", u"wordSpacing"},
    {u"text-indent", u"textIndent"},
    {u"line-height", u"lineHeight"},
};

// Derives the stored names from the script spellings at compile time, so that the two cannot drift
// apart: entry 25 becomes the pair 25 and "fontSize". Changing a script spelling therefore changes
// the stored name too.
constexpr auto MakeStoredNames()
{
    std::array<Kernel::EnumName, ScriptNavBarOptionPixelLength::kPropertyCount> names{};
    for (int i = 0; i < ScriptNavBarOptionPixelLength::kPropertyCount; ++i)
        names[static_cast<size_t>(i)] = {i, kProperties[i].script};
    return names;
}
constexpr auto kStoredNames = MakeStoredNames();

const LengthProperty& PropertyAt(int index)
{
    // The bounds test keeps a stray index from reading past the table; both -1 and 30 give the
    // entry for top.
    return kProperties[index >= 0 && index < ScriptNavBarOptionPixelLength::kPropertyCount ? index : 0];
}
} // namespace

ScriptNavBarOptionPixelLength::ScriptNavBarOptionPixelLength(const CString& name, const CString& description,
                                                             bool hidden, bool exported,
                                                             ScriptNavBarExportMethod method, int value,
                                                             int minimum, int maximum, int exportProperty,
                                                             bool includePx)
    : ScriptNavBarOptionInt(name, description, hidden, exported, method, value, minimum, maximum),
      m_nExportProperty(exportProperty), m_bIncludePx(includePx)
{
}

const AttributeTable<ScriptNavBarOptionPixelLength>& ScriptNavBarOptionPixelLength::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionPixelLength;
    ScriptNavBarRows::Named exportProperty;
    exportProperty.names = kStoredNames;
    // The defaults, 0 and true, repeat the member initialisers in the header and should be kept
    // equal to them.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionPixelLength), &ScriptNavBarOptionInt::GetAttributeTable(),
        Field(&Self::m_nExportProperty, u"ExportProperty", exportProperty, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_bIncludePx, u"IncludePx", Bool{}, true, ScriptNavBarRows::kOption));
    return table;
}

// The base class copies its own part first, then the table copies the two fields added here, so a
// new field needs only a table entry.
void ScriptNavBarOptionPixelLength::Assign(const ScriptNavBarOptionPixelLength& other)
{
    ScriptNavBarOptionInt::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionPixelLength::IsEqual(const ScriptNavBarOption& other) const
{
    // The cast is reached only when the base comparison succeeds, and it needs other to be of this
    // class.
    return ScriptNavBarOptionInt::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this,
                             static_cast<const ScriptNavBarOptionPixelLength&>(other));
}

CString ScriptNavBarOptionPixelLength::GetCssName(int property)
{
    return CString(PropertyAt(property).css);
}

CString ScriptNavBarOptionPixelLength::GetScriptName(int property)
{
    return CString(PropertyAt(property).script);
}

CString ScriptNavBarOptionPixelLength::GetTypeName() const
{
    return FormatNavBarText(u"Pixel Length (%d to %d)", GetMinimum(), GetMaximum());
}

CString ScriptNavBarOptionPixelLength::GetValueText() const
{
    // The unit shown to the user comes from the string resources, whereas the exported unit is
    // always the literal px.
    return FormatNavBarText(u"%d %s", GetValue(), LoadResString(4594));
}

CString ScriptNavBarOptionPixelLength::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    const CString number = FormatNavBarText(u"%d", GetValue());
    switch (GetExportMethod()) {
    case ScriptNavBarExportMethod::Normal:
        // Only this form heeds m_bIncludePx. A value of 12 becomes the quoted string 12px with the
        // flag, or the bare number 12 without it, which a script can calculate with.
        return m_bIncludePx ? JsQuote(number + u"px") : number;
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
        // Both style forms add px whatever the flag says; 12 with property 25 gives
        // "font-size:12px;" here and 'fontSize':'12px' in the JS form.
        return FormatNavBarText(u"%s:%spx;", GetCssName(m_nExportProperty), number);
    case ScriptNavBarExportMethod::JS:
        return FormatNavBarText(u"'%s':'%spx'", GetScriptName(m_nExportProperty), number);
    // FlashVars has no case of its own, so it yields an empty value.
    default:
        return CString();
    }
}

// The base class exchanges its keys before this class's two, and the answer is true whatever the
// base call returns.
bool ScriptNavBarOptionPixelLength::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOptionInt::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
