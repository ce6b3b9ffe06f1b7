/*
 * Holds one margin or padding as four side lengths in pixels and turns it into the script or CSS
 * text of a published navigation bar. The attribute table names the five fields once, and both
 * comparison and property exchange run from it after the base class has done its part. Export
 * first picks the shortest shorthand for the lengths, then wraps it in the form the option's
 * export method asks for.
 */
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"

#include "model/AttributeRows.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionMarginPadding, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
// The numbers are those of the Property enum; the table in GetAttributeTable pairs them with these
// names for the ExportProperty field.
constexpr Kernel::EnumName kPropertyNames[] = {{0, u"margin"}, {1, u"padding"}};
} // namespace

ScriptNavBarOptionMarginPadding::ScriptNavBarOptionMarginPadding(
    const CString& name, const CString& description, bool hidden, bool exported,
    ScriptNavBarExportMethod method, int exportProperty, int top, int right, int bottom, int left)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_nExportProperty(exportProperty),
      m_nTop(top), m_nRight(right), m_nBottom(bottom), m_nLeft(left)
{
}

const AttributeTable<ScriptNavBarOptionMarginPadding>& ScriptNavBarOptionMarginPadding::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionMarginPadding;
    ScriptNavBarRows::Named exportProperty;
    exportProperty.names = kPropertyNames;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionMarginPadding), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_nTop, u"Top", Int{}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_nRight, u"Right", Int{}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_nBottom, u"Bottom", Int{}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_nLeft, u"Left", Int{}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_nExportProperty, u"ExportProperty", exportProperty, 0, ScriptNavBarRows::kOption));
    return table;
}

// Copies field by field, not through the attribute table, so a field added to the table has to be
// added here as well.
void ScriptNavBarOptionMarginPadding::Assign(const ScriptNavBarOptionMarginPadding& other)
{
    ScriptNavBarOption::Assign(other);
    m_nExportProperty = other.m_nExportProperty;
    SetLengths(other.m_nTop, other.m_nRight, other.m_nBottom, other.m_nLeft);
}

bool ScriptNavBarOptionMarginPadding::IsEqual(const ScriptNavBarOption& other) const
{
    // The base comparison runs first and ends the test when it fails; the cast after it needs
    // other to be an option of this same class.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this,
                             static_cast<const ScriptNavBarOptionMarginPadding&>(other));
}

void ScriptNavBarOptionMarginPadding::SetLengths(int top, int right, int bottom, int left)
{
    m_nTop = top;
    m_nRight = right;
    m_nBottom = bottom;
    m_nLeft = left;
}

// GetExportValue uses this text as the CSS property name, so changing it changes the published
// style. Any stored number other than Padding reads as margin.
CString ScriptNavBarOptionMarginPadding::GetTypeName() const
{
    return CString(m_nExportProperty == Padding ? u"padding" : u"margin");
}

CString ScriptNavBarOptionMarginPadding::GetValueText() const
{
    CString text;
    // The lengths go in as left, top, right, bottom, unlike the order used for export, so the
    // placeholders of the resource string must follow this order.
    text.Format(LoadResString(6287), m_nLeft, m_nTop, m_nRight, m_nBottom);
    return text;
}

CString ScriptNavBarOptionMarginPadding::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    CString lengths;
    // CSS reads one length as all sides, two as vertical then horizontal, and four clockwise from
    // the top. Top 5, right 10, bottom 5, left 10 gives "5px 10px"; with left 8 all four are
    // written.
    if (m_nTop == m_nRight && m_nTop == m_nBottom && m_nTop == m_nLeft)
        lengths = FormatNavBarText(u"%dpx", m_nTop);
    else if (m_nLeft == m_nRight && m_nTop == m_nBottom)
        lengths = FormatNavBarText(u"%dpx %dpx", m_nTop, m_nRight);
    else
        lengths = FormatNavBarText(u"%dpx %dpx %dpx %dpx", m_nTop, m_nRight, m_nBottom, m_nLeft);
    const CString property = GetTypeName();
    switch (GetExportMethod()) {
    case ScriptNavBarExportMethod::Normal:
        return JsQuote(lengths);
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
        return FormatNavBarText(u"%s:%s;", property, lengths);
    case ScriptNavBarExportMethod::JS:
        return FormatNavBarText(u"'%s':'%s'", property, lengths);
    // A method without a case above, such as FlashVars, gets an empty value.
    default:
        return CString();
    }
}

bool ScriptNavBarOptionMarginPadding::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
